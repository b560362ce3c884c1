#include "reports/TCad_LayoutAtualizacaoLog.h"

#include "config/TCfg_ParametroCodigos.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "reports/TCad_LayoutDinamico.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kManual = 0;

const TColunaCodificada &CodigoTipo()
{
    static const TColunaCodificada codigo { u"TIPO"_s, TColunaCodificada::ListaMantemInvalido,
        TextosTipoAtualizacaoLayout() };
    return codigo;
}

void MostrarTipo(TField &pCampo)
{
    pCampo.SetAlignment(TAlignment::taLeftJustify);
    pCampo.OnGetText = [](TField *Sender, QString &pTexto, bool) { pTexto = CodigoTipo().Texto(*Sender); };
}

void MostrarDataHora(TField &pCampo)
{
    pCampo.OnGetText = [](TField *Sender, QString &pTexto, bool) {
        pTexto = Sender->IsNull() ? QString() : Rtl::DateTimeToStr(Sender->AsFloat());
    };
}

// Read under a row lock in the write's own transaction: a second workstation marking the same
// layout waits for or collides with the first, and then finds it updated already.
bool AindaPorAtualizar(TAbsTransaction &pTransacao, int pLayout)
{
    TAbsQuery consulta;
    consulta.SetAbsTransaction(&pTransacao);
    consulta.SQL().SetText(u"select STATUS_ATU_CLIENTE from SYS_RELATORIO_ITEM where ID = :ID with lock"_s);
    consulta.ParamByName(u"ID"_s).SetAsInteger(pLayout);
    consulta.Open();
    const TField &status = consulta.FieldByName(u"STATUS_ATU_CLIENTE"_s);
    return !consulta.Eof() && !status.IsNull()
        && status.AsInteger() == int(TLytStatusAtualizacaoCliente::TLytSttsAtlz_NecessitaAtualizacao);
}

} // namespace

const QStringList &TextosTipoAtualizacaoLayout()
{
    static const QStringList textos { u"Manual"_s, u"Automático"_s };
    return textos;
}

void TCad_LayoutAtualizacaoLog::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_RELATORIO_ATU_LOG"_s;
    FDefTabela.Generator = u"GEN_SYS_RELATORIO_ATU_LOG"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"SELECT LOG.*\r"
                            "FROM SYS_RELATORIO_ATU_LOG LOG\r"
                            "WHERE LOG.ID = :ID"_s;
}

void TCad_LayoutAtualizacaoLog::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() != DtSetSt_Browsing)
            return;
        Campo(u"FK_SYS_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
        Campo(u"DATA_HORA"_s)->SetAsDateTime(FDefTabela.DataBase->GetDateTime());
    };
    MostrarTipo(*Campo(u"TIPO"_s));
}

void TCad_LayoutAtualizacaoLog::IncluirLinha(const QString &pCliente, int pRelatorioItem)
{
    Incluir();
    Campo(u"ID_CLIENTE"_s)->SetAsString(pCliente);
    Campo(u"TIPO"_s)->SetAsInteger(kManual);
    Campo(u"FK_RELATORIO_ITEM"_s)->SetAsInteger(pRelatorioItem);
    Gravar();
}

void TCad_LayoutAtualizacaoLog::InserirAtualizacaoManual(
    const QString &pCliente, TCad_LayoutDinamico &pLayout)
{
    const int layout = pLayout.Campo(u"ID"_s)->AsInteger();
    pLayout.Editar();
    try {
        pLayout.Campo(u"STATUS_ATU_CLIENTE"_s)
            ->SetAsInteger(int(TLytStatusAtualizacaoCliente::TLytSttsAtlz_Atualizado));
        pLayout.Gravar();
        IncluirLinha(pCliente, layout);
        EmTransacao(*Transaction(), [&] {
            if (!AindaPorAtualizar(*Transaction(), layout))
                throw TExceptionRegistroAlterado(TAbsDtSet::MensagemRegistroAlterado());
            TBaseSistema::SendToDB({ &pLayout, this });
        });
    } catch (...) {
        // Nothing was written: the layout is read again as the database has it, so that a
        // second try starts afresh, and the log row is dropped.
        pLayout.Cancelar();
        Cancelar();
        try {
            LoadFromDB({ Variant(0) });
            pLayout.LoadFromDB({ Variant(layout) });
        } catch (const Exception &) {
            // The write's failure is the one to report.
        }
        throw;
    }
}

// ---- TCns_LayoutAtualizacaoLog ----------------------------------------------------------------

// The customer id is free text: a row whose id is not a number shows as invalid instead of
// failing the conversion of the whole list.
QString TCns_LayoutAtualizacaoLog::RetornaSQL()
{
    QString sql
        = u"select \r"
          " LOG.*,\r"
          " case when coalesce(trim(LOG.ID_CLIENTE), '') = '' then ''\r"
          "  when trim(LOG.ID_CLIENTE) similar to '[0-9]{1,18}' then\r"
          "   Coalesce((select first 1 c.fantasia from cadastro c\r"
          "     where c.id = cast(trim(LOG.ID_CLIENTE) as bigint)),'')\r"
          "  else 'Código de cliente inválido' end LKP_CLIENTE,\r"
          " (USU.NOME) LKP_USUARIO\r"
          "from SYS_RELATORIO_ATU_LOG LOG\r"
          "left join SYS_USUARIO USU ON (USU.ID = LOG.FK_SYS_USUARIO)\r"_s;
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u" where "_s + filtro + u'\r';
    return sql + u"order by DATA_HORA DESC, ID DESC"_s;
}

QString TCns_LayoutAtualizacaoLog::RetornaFiltro()
{
    QString filtro;
    if (FRelatorioItem != 0)
        TPN_DataBase::Filtro(filtro, u"LOG.FK_RELATORIO_ITEM = :FK_RELATORIO_ITEM"_s, true);
    return filtro;
}

void TCns_LayoutAtualizacaoLog::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(u"FK_RELATORIO_ITEM"_s))
        pQuery.ParamByName(u"FK_RELATORIO_ITEM"_s).SetAsInteger(FRelatorioItem);
}

void TCns_LayoutAtualizacaoLog::LimpaFiltro()
{
    FRelatorioItem = 0;
}

void TCns_LayoutAtualizacaoLog::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarTipo(DtSet()->FieldByName(u"TIPO"_s));
}

// ---- TCns_RelatorioLayout ---------------------------------------------------------------------

QString TCns_RelatorioLayout::RetornaSQL()
{
    return u"select\r"
           "(R.ID)ID,\r"
           "(R.DESCRICAO)DESCRICAO,\r"
           "(CLI.RAZAO_SOCIAL)CLIENTE,\r"
           "(17)MODELO,\r"
           " (R.FK_RELATORIO_ITEM)LKP_ITEM_ID,\r"
           " (It.DATA_LIBERACAO)DATA_LIBERACAO,\r"
           " (It.MODIFICADO)MODIFICADO,\r"
           " (CLI.ID)CLIENTE_ID\r"
           "from SYS_RELATORIO R\r"
           "left join CADASTRO  CLI  on(R.FK_CLIENTE = CLI.ID)\r"
           "left join SYS_RELATORIO_ITEM It on(R.FK_RELATORIO_ITEM = It.ID)\r"
           " where "_s
        + RetornaFiltro()
        + u"\runion\r"
          "select\r"
          " (RI.ID)ID,\r"
          " (RI.DESCRICAO)DESCRICAO,\r"
          " (CLI.RAZAO_SOCIAL)CLIENTE,\r"
          " (RI.MODELO)MODELO,\r"
          " (RI.ID)LKP_ITEM_ID,\r"
          " (RI.DATA_LIBERACAO)DATA_LIBERACAO,\r"
          " (RI.MODIFICADO)MODIFICADO,\r"
          " (CLI.ID)CLIENTE_ID\r"
          "from SYS_RELATORIO_ITEM RI\r"
          "left join CADASTRO  CLI  on(RI.FK_CLIENTE = CLI.ID)\r"
          " where "_s
        + Condicoes(u"RI"_s, u"RI"_s, u"RI.STATUS = 1 and RI.MODELO <> 17"_s)
        + u"\rorder by 7 desc, 6 desc, 2 asc"_s;
}

// The report select's conditions; the layout select has its own on the same criteria.
QString TCns_RelatorioLayout::RetornaFiltro()
{
    return Condicoes(u"R"_s, u"It"_s, u"R.DESENVOLVIMENTO = 1"_s);
}

QString TCns_RelatorioLayout::Condicoes(
    const QString &pTabela, const QString &pLayout, const QString &pLiberado) const
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::Filtro(filtro, pTabela + u".ID = :ID"_s, true);
    if (FCliente != 0)
        TPN_DataBase::Filtro(filtro, pTabela + u".FK_CLIENTE = :CLIENTE"_s, true);
    if (!FDescricao.isEmpty())
        TPN_DataBase::Filtro(filtro, u"upper("_s + pTabela + u".DESCRICAO) like :DESCRICAO"_s, true);
    TPN_DataBase::Filtro(filtro, pLiberado, true);
    if (FData != 0)
        TPN_DataBase::Filtro(filtro, pLayout + u".DATA_LIBERACAO < :DATA_LIBERACAO"_s, true);
    TPN_DataBase::Filtro(filtro, pLayout + u".STATUS_ATU_CLIENTE = :STATUS"_s, true);
    return filtro;
}

void TCns_RelatorioLayout::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList parametros = pQuery.ParamNames();
    if (parametros.contains(u"ID"_s))
        pQuery.ParamByName(u"ID"_s).SetAsInteger(FID);
    if (parametros.contains(u"CLIENTE"_s))
        pQuery.ParamByName(u"CLIENTE"_s).SetAsInteger(FCliente);
    if (parametros.contains(u"DESCRICAO"_s))
        pQuery.ParamByName(u"DESCRICAO"_s).SetAsString(u'%' + FDescricao.toUpper() + u'%');
    // The day itself, without its time: released before the day began.
    if (parametros.contains(u"DATA_LIBERACAO"_s))
        pQuery.ParamByName(u"DATA_LIBERACAO"_s).SetAsDateTime(std::trunc(FData));
    pQuery.ParamByName(u"STATUS"_s).SetAsInteger(FStatus);
}

void TCns_RelatorioLayout::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FDescricao.clear();
    FData = 0;
    FStatus = kStatusPadrao;
}

void TCns_RelatorioLayout::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarModeloComoTexto(DtSet()->FieldByName(u"MODELO"_s));
    MostrarDataHora(DtSet()->FieldByName(u"MODIFICADO"_s));
}
