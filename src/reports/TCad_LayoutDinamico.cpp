#include "reports/TCad_LayoutDinamico.h"

#include "config/TCfg_ParametroCodigos.h"
#include "core/Rtl_DateTime.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "reports/TCad_RelatorioDinamico.h"

using namespace Qt::StringLiterals;

namespace {

const TColunaCodificada &CodigoStatus()
{
    static const TColunaCodificada codigo { u"STATUS"_s, TColunaCodificada::ListaMantemInvalido,
        TextosDesenvolvimento() };
    return codigo;
}

const TColunaCodificada &CodigoStatusAtualizacao()
{
    static const TColunaCodificada codigo { u"STATUS_ATU_CLIENTE"_s, TColunaCodificada::ListaMantemInvalido,
        TextosStatusAtualizacaoCliente() };
    return codigo;
}

} // namespace

const QStringList &TextosStatusAtualizacaoCliente()
{
    static const QStringList textos { u"Atualizado"_s, u"Necessita de Atualização"_s };
    return textos;
}

void MostrarModeloComoTexto(TField &pCampo)
{
    pCampo.SetAlignment(TAlignment::taLeftJustify);
    pCampo.OnGetText = [](TField *Sender, QString &pTexto, bool) {
        const int valor = Sender->AsInteger();
        pTexto = Sender->IsNull() || valor < 0 || valor >= EnumCount<TRelatorioDinamicoModelo>
            ? QString()
            : TextoModelo(TRelatorioDinamicoModelo(valor));
    };
    pCampo.OnSetText = [](TField *Sender, const QString &pTexto) {
        TRelatorioDinamicoModelo valor;
        if (ModeloPorTexto(pTexto, valor))
            Sender->SetAsInteger(int(valor));
    };
}

// The stamp trigger of the layout rows skips the writes of a transaction that set this for
// itself; every other transaction is still stamped meanwhile.
void TCad_LayoutDinamico::ManterModificado(TAbsTransaction *pTransaction)
{
    TAbsQuery consulta;
    consulta.SetAbsDataBase(pTransaction->AbsDataBase());
    consulta.SetAbsTransaction(pTransaction);
    consulta.SQL().SetText(
        u"select rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', '1') "
        "from rdb$database"_s);
    consulta.Open();
}

void TCad_LayoutDinamico::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_RELATORIO_ITEM"_s;
    FDefTabela.Generator = u"GEN_SYS_RELATORIO_ITEM"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"Select ri.*,\r"
                            " (cli.RAZAO_SOCIAL) LKP_CLIENTE\r"
                            "from SYS_RELATORIO_ITEM ri\r"
                            "Left join CADASTRO           cli on (cli.ID = ri.FK_CLIENTE)\r"
                            "where ri.ID =:ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s,
        ftString, 80, u"CHK_CLIENTE = 'S' "_s, false, TTipoLookup::TpLk_Cliente);
}

void TCad_LayoutDinamico::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            Campo(u"STATUS"_s)->SetAsInteger(0);
    };
    TField &status = *Campo(u"STATUS"_s);
    CodigoStatus().Ligar(status);
    status.SetAlignment(TAlignment::taLeftJustify);
    status.OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.isEmpty())
            Sender->Clear();
        else
            CodigoStatus().SetTexto(*Sender, Text);
    };
    Campo(u"STATUS_ATU_CLIENTE"_s)->OnGetText
        = [](TField *Sender, QString &pTexto, bool) { pTexto = CodigoStatusAtualizacao().Texto(*Sender); };
}

// ---- TCns_LayoutDinamico ----------------------------------------------------------------------

QString TCns_LayoutDinamico::RetornaSQL()
{
    const QString sql = u"select\r"
                        "(RI.ID)ID,\r"
                        "(RI.DESCRICAO)DESCRICAO,\r"
                        "(CLI.RAZAO_SOCIAL)CLIENTE,\r"
                        "(RI.MODELO)MODELO,\r"
                        "(RI.ID)LKP_ITEM_ID,\r"
                        "(RI.DATA_LIBERACAO)DATA_LIBERACAO,\r"
                        "(RI.MODIFICADO)MODIFICADO,\r"
                        "(CLI.ID)CLIENTE_ID\r"
                        "from SYS_RELATORIO_ITEM RI\r"
                        "left join CADASTRO  CLI  on(RI.FK_CLIENTE = CLI.ID)\r"
                        "left join SYS_RELATORIO_PASTA  RA  on(RI.FK_SYS_RELATORIO_PASTA = RA.ID)\r"
                        " where "_s
        + RetornaFiltro() + u"\rorder by ID"_s;
    LimpaFiltro();
    return sql;
}

QString TCns_LayoutDinamico::RetornaFiltro()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"RI.ID"_s, double(FID), TNumericoFiltro::Igual, true);
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"RI.FK_CLIENTE"_s, double(FCliente), TNumericoFiltro::Igual, true);
    if (!FDescricao.isEmpty())
        TPN_DataBase::FiltraStr(
            filtro, u"upper(RI.DESCRICAO)"_s, FDescricao.toUpper(), TStringFiltro::Contem, true);
    if (!FModelo.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"RA.DESCRICAO"_s, FModelo, TStringFiltro::IgualA, true);
    TPN_DataBase::FiltraNro(filtro, u"RI.MODELO"_s,
        double(TRelatorioDinamicoModelo::TRDinTp_RelatorioDinamico), TNumericoFiltro::Diferente, true);
    return filtro;
}

void TCns_LayoutDinamico::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FDescricao.clear();
    FModelo.clear();
}

void TCns_LayoutDinamico::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"MODIFICADO"_s).OnGetText = [](TField *Sender, QString &pTexto, bool) {
        pTexto = Sender->IsNull() ? QString() : Rtl::DateTimeToStr(Sender->AsFloat());
    };
}
