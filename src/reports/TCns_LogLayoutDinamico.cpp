#include "reports/TCns_LogLayoutDinamico.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace {

const QString kExclusao = u"D"_s;

void MostrarDataHora(TField &pCampo)
{
    pCampo.SetAlignment(TAlignment::taLeftJustify);
    pCampo.OnGetText = [](TField *Sender, QString &pTexto, bool) {
        pTexto
            = Sender->IsNull() ? QString() : Rtl::FormatDateTime(u"dd/mm/yyyy hh:nn:ss"_s, Sender->AsFloat());
    };
}

void MostrarOperacao(TField &pCampo)
{
    pCampo.SetAlignment(TAlignment::taLeftJustify);
    pCampo.OnGetText = [](TField *Sender, QString &pTexto, bool) {
        pTexto = TCns_LogLayoutDinamico::TextoOperacao(Sender->AsString().trimmed());
    };
}

} // namespace

QString TCns_LogLayoutDinamico::TextoOperacao(const QString &pOperacao)
{
    if (pOperacao == u"U"_s)
        return u"Atualizado"_s;
    if (pOperacao == u"I"_s)
        return u"Inserido"_s;
    if (pOperacao == kExclusao)
        return u"Deletado"_s;
    return QString();
}

QString TCns_LogLayoutDinamico::RetornaSQL()
{
    QString sql = u"select \r i.*,\r r.ID,\r (u.NOME)LKP_USUARIO\r"
                  "from SYS_BACKUP_RELATORIO_ITEM i\r"
                  "left join SYS_RELATORIO_ITEM ri on ri.ID = i.ID_RELATORIO_ITEM\r"
                  "left join SYS_RELATORIO r on r.FK_RELATORIO_ITEM = I.ID_RELATORIO_ITEM\r"
                  "left join SYS_USUARIO u on u.ID = i.FK_USUARIO\r"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"where "_s + filtro + u'\r';
    // Versions stamped alike (a release changes no stamp) keep the order they were written in.
    return sql + u"order by i.MODIFICADO desc, i.ID desc"_s;
}

QString TCns_LogLayoutDinamico::RetornaFiltro()
{
    QString filtro;
    if (FID > 0)
        TPN_DataBase::FiltraNro(filtro, u"i.ID_RELATORIO_ITEM"_s, double(FID), TNumericoFiltro::Igual, true);
    if (FIDRelatorio > 0)
        TPN_DataBase::FiltraNro(filtro, u"r.ID"_s, double(FIDRelatorio), TNumericoFiltro::Igual, true);
    if (FTipo == kExclusao)
        TPN_DataBase::FiltraStr(filtro, u"i.TYPE_OPERATION"_s, kExclusao, TStringFiltro::Contem, true);
    return filtro;
}

void TCns_LogLayoutDinamico::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    MostrarDataHora(DtSet()->FieldByName(u"MODIFICADO"_s));
    MostrarOperacao(DtSet()->FieldByName(u"TYPE_OPERATION"_s));
}

void TCns_LogLayoutDinamico::ReverterVersaoAtual()
{
    const TDataSet &versao = *DtSet();
    const auto valor = [&versao](const char *pCampo) {
        return versao.FieldByName(QString::fromLatin1(pCampo)).AsVariant();
    };
    TAbsDataBase &bd = *TBaseDadosPadrao::BD();
    bd.ExecuteSQL(nullptr,
        u"UPDATE OR INSERT INTO SYS_RELATORIO_ITEM (\r"
        "ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, MODIFICADO, DELETADO, LAYOUT, MODELO\r"
        ") values (\r"
        ":ID, :FK_SYS_RELATORIO_PASTA, :DESCRICAO, :TAMANHO, :TIPO, :MODIFICADO, :DELETADO, :LAYOUT, "
        ":MODELO\r"
        ") MATCHING (ID)"_s,
        { valor("ID_RELATORIO_ITEM"), valor("FK_RELATORIO_PASTA"), valor("DESCRICAO"), valor("TAMANHO"),
            valor("TIPO"), Variant(bd.GetDateTime()), valor("DELETADO"), valor("LAYOUT"), valor("MODELO") });
    // The lookups of other screens name the layout as it now is.
    bd.CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
}
