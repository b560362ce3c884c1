#include "customers/tokens/TCad_TokenMobilePonto.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/tokens/TFonteToken.h"
#include "customers/tokens/TOtr_GeraToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// Upper case in the ASCII range only, as the stored codes are written.
QString MaiusculasAscii(const QString &pTexto)
{
    QString texto = pTexto;
    for (QChar &caractere : texto)
        if (caractere >= u'a' && caractere <= u'z')
            caractere = QChar(caractere.unicode() - (u'a' - u'A'));
    return texto;
}

} // namespace

void TCad_TokenMobilePonto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"TOKEN_MOBILE_PONTO"_s;
    FDefTabela.Generator = u"GEN_TOKEN_MOBILE_PONTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = u"select TMP.*, RC.DESCRICAO LKP_REPLICADOR_CENTRAL, CAD.FANTASIA LKP_CLIENTE,\n"
                            "  USU.NOME LKP_USUARIO\n"
                            "from TOKEN_MOBILE_PONTO TMP\n"
                            "inner join CADASTRO CAD on CAD.ID = TMP.FK_CLIENTE\n"
                            "inner join REPLICADOR_CENTRAL RC on RC.ID = TMP.FK_REPLICADOR_CENTRAL\n"
                            "left join SYS_USUARIO USU on USU.ID = TMP.FK_USUARIO\n"
                            "where TMP.ID = :ID"_s;
    FDefTabela.AddLookup(u"REPLICADOR_CENTRAL"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_REPLICADOR_CENTRAL"_s,
        u"LKP_REPLICADOR_CENTRAL"_s, ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s, ftString,
        80, {}, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_TokenMobilePonto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_TokenMobilePonto::DataSetNewRecord(TDataSet *)
{
    Campo(u"TOKEN"_s)->SetAsString(TFonteToken::Novo());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA_CADASTRO"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

void TCad_TokenMobilePonto::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.IsNull() || descricao.AsString().isEmpty())
        throw TExceptionValidacao(u"Preencha a descrição"_s);
    if (Campo(u"FK_CLIENTE"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o cliente!"_s);
    if (Campo(u"FK_REPLICADOR_CENTRAL"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o replicador central!!"_s);
}

void TCad_TokenMobilePonto::SendToDB()
{
    TOtr_GeraToken::GravarComTokenUnico(*this, u"TOKEN_MOBILE_PONTO"_s, [this] { TBaseSistema::SendToDB(); });
}

// ---- query ------------------------------------------------------------------------------------

QString TCns_TokenMobilePonto::RetornaSQL()
{
    QString sql = u"select TMP.*, RC.DESCRICAO LKP_BASE_CENTRAL, CAD.FANTASIA LKP_CLIENTE\n"
                  "from TOKEN_MOBILE_PONTO TMP\n"
                  "inner join CADASTRO CAD on CAD.ID = TMP.FK_CLIENTE\n"
                  "inner join REPLICADOR_CENTRAL RC on TMP.FK_REPLICADOR_CENTRAL = RC.ID"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by TMP.ID"_s;
}

QString TCns_TokenMobilePonto::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"TMP.ID"_s, ID, TNumericoFiltro::Igual, true);
    if (!Descricao.isEmpty())
        TPN_DataBase::Filtro(filtro, u"TMP.DESCRICAO like :DESCRICAO"_s, true);
    // The code is compared exactly, whatever its case: a "%" typed into the filter is no
    // wildcard, and a text longer than the column finds nothing rather than failing.
    if (Token.size() > TFonteToken::kTamanhoColuna)
        TPN_DataBase::Filtro(filtro, u"1 = 0"_s, true);
    else if (!Token.isEmpty())
        TPN_DataBase::Filtro(filtro, u"UPPER(TMP.TOKEN) = :TOKEN"_s, true);
    if (Cliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"CAD.ID"_s, Cliente, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_TokenMobilePonto::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList parametros = pQuery.ParamNames();
    if (parametros.contains(u"DESCRICAO"_s))
        pQuery.ParamByName(u"DESCRICAO"_s).SetAsString(u'%' + Descricao + u'%');
    if (parametros.contains(u"TOKEN"_s))
        pQuery.ParamByName(u"TOKEN"_s).SetAsString(MaiusculasAscii(Token));
}

void TCns_TokenMobilePonto::LimpaFiltro()
{
    Token.clear();
    Descricao.clear();
    ID = 0;
    Cliente = 0;
}
