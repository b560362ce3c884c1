#include "customers/notices/TCad_NotificacaoCliente.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "customers/TLegendaCodigo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kColunas
    = u"select SNC.*, Cli.RAZAO_SOCIAL LKP_CADASTRO, CliGrp.DESCRICAO LKP_CADASTRO_GRUPO,\n"
      "  Usu.NOME LKP_USUARIO\n"
      "from SYS_NOTIFICACAO_CLIENTE SNC\n"
      "left join CADASTRO Cli on Cli.ID = SNC.FK_CADASTRO\n"
      "left join CADASTRO_GRUPO CliGrp on CliGrp.ID = SNC.FK_CADASTRO_GRUPO\n"
      "left join SYS_USUARIO Usu on Usu.ID = SNC.FK_USUARIO"_s;

const QStringList &Textos(const TField &pCampo)
{
    return pCampo.FieldName().compare(u"TIPO"_s, Qt::CaseInsensitive) == 0
        ? TCad_NotificacaoCliente::TextosTipo()
        : TCad_NotificacaoCliente::TextosSistema();
}

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().trimmed().isEmpty();
}

// Compared exactly: an upper-case scheme is not accepted.
bool LinkValido(const QString &pLink)
{
    return pLink.left(4) == u"www."_s || pLink.left(7) == u"http://"_s || pLink.left(8) == u"https://"_s;
}

} // namespace

const QStringList &TCad_NotificacaoCliente::TextosTipo()
{
    static const QStringList textos { u"Texto"_s, u"Imagem"_s, u"Link"_s };
    return textos;
}

const QStringList &TCad_NotificacaoCliente::TextosSistema()
{
    static const QStringList textos { u"Todos"_s, u"Norvia Server"_s, u"Norvia NFE"_s, u"Norvia Ponto"_s,
        u"Norvia OS"_s, u"Bistro Server"_s, u"Norvia Mobile"_s };
    return textos;
}

const QStringList &TCad_NotificacaoCliente::Estados()
{
    static const QStringList estados = [] {
        QStringList lista { u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s, u"ES"_s, u"GO"_s,
            u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PA"_s, u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s,
            u"RS"_s, u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s, u"EX"_s };
        lista.sort();
        return lista;
    }();
    return estados;
}

void TCad_NotificacaoCliente::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"SYS_NOTIFICACAO_CLIENTE"_s;
    FDefTabela.Generator = u"GEN_SYS_NOTIFICACAO_CLIENTE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = kColunas + u"\nwhere SNC.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s,
        ftString, 80, u"STATUS = 1"_s, false, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CADASTRO_GRUPO"_s,
        u"LKP_CADASTRO_GRUPO"_s, ftString, 100, {}, false, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        30, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_NotificacaoCliente::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    for (const QString &nome : { u"TIPO"_s, u"SISTEMA"_s }) {
        TField &campo = *Campo(nome);
        campo.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
        campo.OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            CampoGetTexto(Sender, pText, pDisplay);
        };
    }
}

void TCad_NotificacaoCliente::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(Textos(*Sender), *Sender);
}

// The choices offer only their captions; any other text changes nothing.
void TCad_NotificacaoCliente::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (const qsizetype posicao = Textos(*Sender).indexOf(pText); posicao >= 0)
        Sender->SetAsInteger(int(posicao));
}

void TCad_NotificacaoCliente::DataSetNewRecord(TDataSet *)
{
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA"_s)->SetAsDateTime(FDefTabela.DataBase->GetDateTime());
    Campo(u"UUID"_s)->SetAsString(TPN_Sistema::GetUID(true).toUpper());
}

void TCad_NotificacaoCliente::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (Vazio(*Campo(u"ASSUNTO"_s)))
        throw TExceptionValidacao(u"Preencha o assunto!"_s);
    if (Vazio(*Campo(u"MENSAGEM"_s)))
        throw TExceptionValidacao(u"Preencha a mensagem!"_s);
    const TField &tipo = *Campo(u"TIPO"_s);
    const int valor = tipo.IsNull() ? -1 : tipo.AsInteger();
    if (valor == TpNtf_Imagem && CaminhoImagem.isEmpty())
        throw TExceptionValidacao(u"Preencha a imagem!"_s);
    TField &link = *Campo(u"LINK"_s);
    if (valor == TpNtf_Link && Vazio(link))
        throw TExceptionValidacao(u"Preencha o link!"_s);
    if (valor == TpNtf_Link && !LinkValido(link.AsString()))
        throw TExceptionValidacao(u"Insira um link válido!"_s);
    if (valor == TpNtf_Imagem) {
        TPN_Imagem::ImageSaveToDB(CaminhoImagem, *Campo(u"IMAGEM"_s));
        link.Clear();
    } else if (valor == TpNtf_Link && !CaminhoImagem.isEmpty()) {
        CaminhoImagem.clear();
        Campo(u"IMAGEM"_s)->Clear();
    }
}

// ---- query ------------------------------------------------------------------------------------

QString TCns_NotificacaoCliente::RetornaSQL()
{
    const QString filtro = RetornaFiltro();
    return filtro.isEmpty() ? kColunas : kColunas + u"\nwhere "_s + filtro;
}

QString TCns_NotificacaoCliente::RetornaFiltro()
{
    QString filtro;
    if (Codigo != 0) {
        TPN_DataBase::FiltraNro(filtro, u"SNC.ID"_s, Codigo, TNumericoFiltro::Igual, true);
        return filtro;
    }
    if (Cadastro != 0)
        TPN_DataBase::FiltraNro(filtro, u"SNC.FK_CADASTRO"_s, Cadastro, TNumericoFiltro::Igual, true);
    else {
        if (CadastroGrupo != 0)
            TPN_DataBase::FiltraNro(
                filtro, u"SNC.FK_CADASTRO_GRUPO"_s, CadastroGrupo, TNumericoFiltro::Igual, true);
        // The state and the subject are bound, never written into the text.
        if (!UF.isEmpty())
            TPN_DataBase::Filtro(filtro, u"SNC.UF = :UF"_s, true);
    }
    if (Tipo != -1)
        TPN_DataBase::FiltraNro(filtro, u"SNC.TIPO"_s, Tipo, TNumericoFiltro::Igual, true);
    if (Sistema != -1)
        TPN_DataBase::FiltraNro(filtro, u"SNC.SISTEMA"_s, Sistema, TNumericoFiltro::Igual, true);
    if (!Assunto.isEmpty())
        TPN_DataBase::Filtro(filtro, u"SNC.ASSUNTO like :ASSUNTO"_s, true);
    return filtro;
}

void TCns_NotificacaoCliente::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList parametros = pQuery.ParamNames();
    if (parametros.contains(u"UF"_s))
        pQuery.ParamByName(u"UF"_s).SetAsString(UF);
    if (parametros.contains(u"ASSUNTO"_s))
        pQuery.ParamByName(u"ASSUNTO"_s).SetAsString(u'%' + Assunto + u'%');
}

void TCns_NotificacaoCliente::LimpaFiltro()
{
    Codigo = 0;
    Cadastro = 0;
    CadastroGrupo = 0;
    UF.clear();
    Assunto.clear();
    Tipo = -1;
    Sistema = -1;
}

void TCns_NotificacaoCliente::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const QString &nome : { u"TIPO"_s, u"SISTEMA"_s })
        DtSet()->FieldByName(nome).OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            FieldOnGetText(Sender, pText, pDisplay);
        };
}

void TCns_NotificacaoCliente::FieldOnGetText(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(Textos(*Sender), *Sender);
}
