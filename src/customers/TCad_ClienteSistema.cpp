#include "customers/TCad_ClienteSistema.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "customers/TSegundoCursor.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;

namespace {

// The caption at the field's value; empty for null or a value outside the list.
QString Legenda(const QStringList &pTextos, const TField &pField)
{
    return pField.IsNull() ? QString() : pTextos.value(pField.AsInteger());
}

int Posicao(const QStringList &pTextos, const QString &pTexto)
{
    return int(pTextos.indexOf(pTexto));
}

void LigarTextos(TField &pCampo, const std::function<void(TField *, QString &, bool)> &pGet,
    const std::function<void(TField *, const QString &)> &pSet)
{
    pCampo.OnGetText = pGet;
    pCampo.OnSetText = pSet;
}

bool Navegando(const TAbsDtSet &pDtSet)
{
    return pDtSet.Status() == DtSetSt_Browsing;
}

bool Excluindo(const TAbsDtSet &pDtSet)
{
    return TRegStatus(pDtSet.FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting;
}

const QStringList &TextosTipoSistema()
{
    static const QStringList textos
        = { u"Atualizável"_s, u"Não Atualizável"_s, u"Sistema Ecommerce"_s, u"Módulo"_s };
    return textos;
}

} // namespace

// ---- customer systems -------------------------------------------------------------------------

const QStringList &TCad_ClienteSistema::TextosTipo()
{
    static const QStringList textos = { u"Genérico"_s, u"Específico"_s };
    return textos;
}

int TCad_ClienteSistema::ClienteIsentoMensalidade()
{
    bool numero = false;
    const int id = TInstallSettings::Get(u"CLIENTE_ISENTO_MENSALIDADE"_s, u"9999"_s).trimmed().toInt(&numero);
    return numero ? id : 9999;
}

void TCad_ClienteSistema::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_SISTEMA"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_SISTEMA"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s, u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select
        = u"select CS.*, Sis.DESCRICAO LKP_SISTEMA, Sis.TIPO TIPO_SYS, Usu.NOME LKP_USUARIO\n"
          "from CADASTRO_SISTEMA CS\n"
          "left join SISTEMA Sis on Sis.ID = CS.FK_SISTEMA\n"
          "left join SYS_USUARIO Usu on Usu.ID = CS.FK_USUARIO\n"
          "where CS.FK_CADASTRO = :FK_CADASTRO"_s;
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString,
        50, {}, false, TTipoLookup::TpLk_Sistema);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        50, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_ClienteSistema::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"TIPO_SYS"_s, ftInteger);
}

void TCad_ClienteSistema::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    LigarTextos(
        *Campo(u"TIPO"_s),
        [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); },
        [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); });
}

void TCad_ClienteSistema::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = Legenda(TextosTipo(), *Sender);
}

// An empty text leaves a null field null; on a filled field it is no caption and stores -1.
void TCad_ClienteSistema::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty() && Sender->IsNull())
        return;
    Sender->SetAsInteger(Posicao(TextosTipo(), pText));
}

void TCad_ClienteSistema::DataSetNewRecord(TDataSet *)
{
    Campo(u"ID"_s)->SetAsInteger(0);
}

void TCad_ClienteSistema::DataSetBeforePost(TDataSet *)
{
    if (!Navegando(*FDtSet))
        return;
    const TField *sistema = Campo(u"FK_SISTEMA"_s);
    if (sistema->IsNull() || sistema->AsInteger() == 0)
        throw TExceptionValidacao(u"Selecione o sistema!"_s);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_TIME"_s)->SetAsDateTime(FDefTabela.DataBase->GetDateTime());
    if (Excluindo(*FDtSet))
        return;
    VerificarRepeticao();
    VerificarMensalidade();
}

void TCad_ClienteSistema::VerificarRepeticao()
{
    const int sistema = Campo(u"FK_SISTEMA"_s)->AsInteger();
    TSegundoCursor mesmos(*FDtSet, u"( FK_SISTEMA = "_s + QString::number(sistema) + u")"_s);
    const int quantidade = mesmos.Quantidade();
    bool repetido = false;
    if (FDtSet->State() == dsEdit) {
        const Variant anterior = TSegundoCursor::ValorGravado(*FDtSet, u"FK_SISTEMA"_s);
        repetido = quantidade >= 2 || (quantidade >= 1 && anterior.AsInteger() != sistema);
    } else
        repetido = quantidade >= 1;
    if (repetido)
        throw TExceptionValidacao(u"Este sistema já foi lançado, por favor verifique."_s);
}

bool TCad_ClienteSistema::IsentoDeMensalidade(const Variant &pCliente, const Variant &pSistema)
{
    if (TPN_ControleUsuario::Permissao(u"FuncDadosTecnicosSemValidar"_s, T_ModulosSistema::Modulos()))
        return true;
    if (pCliente.AsInteger() == ClienteIsentoMensalidade())
        return true;
    TAbsDataBase &base = *FDefTabela.DataBase;
    const auto sim
        = [](const Variant &pValor) { return !pValor.IsNullOrEmpty() && pValor.AsString() == u"S"_s; };
    return sim(base.GetLookup(pCliente, u"ID"_s, u"CADASTRO"_s, u"CHK_EMPRESA"_s, {}, FTransaction, false))
        || sim(base.GetLookup(pSistema, u"ID"_s, u"SISTEMA"_s, u"UTILITARIO"_s, {}, FTransaction, false));
}

void TCad_ClienteSistema::VerificarMensalidade()
{
    auto *cliente = qobject_cast<TBaseSistema *>(parent());
    const Variant id = cliente ? cliente->Campo(u"ID"_s)->AsVariant() : Campo(u"FK_CADASTRO"_s)->AsVariant();
    const Variant clienteId(id.IsNullOrEmpty() ? 0 : id.AsInteger());
    const Variant sistema = Campo(u"FK_SISTEMA"_s)->AsVariant();
    if (IsentoDeMensalidade(clienteId, sistema))
        return;
    const QString servicoDoSistema = u"Men.STATUS = 0 and exists(select 1 from PRODUTO_SERVICO_SISTEMA Pss "
                                     "where Pss.FK_SERVICO = Men.FK_SERVICO and Pss.FK_SISTEMA = "_s
        + QString::number(sistema.AsInteger()) + u")"_s;
    const Variant mensalidades = FDefTabela.DataBase->GetLookup(clienteId, u"Men.FK_CADASTRO"_s,
        u"CADASTRO_MENSALIDADE Men"_s, u"count(*)"_s, servicoDoSistema, FTransaction, false);
    if (mensalidades.AsInteger() == 0)
        throw TExceptionValidacao(u"Sistema não disponível para este cliente!\r"
                                  "Por favor, verifique com o setor administrativo."_s);
}

// ---- systems query ----------------------------------------------------------------------------

namespace {

QString UltimaVersao(const QString &pTabela)
{
    return u"(select first 1 Vp.DESCRICAO from "_s + pTabela
        + u" Vp\n"
          "      where Vp.STATUS = 0 and Vp.FK_SISTEMA = CS.FK_SISTEMA\n"
          "        and ((CS.TIPO = 0 and Vp.TIPO = 0 and Vp.FK_CADASTRO_GRUPO is null)\n"
          "          or (CS.TIPO <> 0 and Vp.TIPO = 1 and Vp.FK_CADASTRO_GRUPO = Cad.FK_CADASTRO_GRUPO))\n"
          "      order by Vp.FK_VERSAO desc, Vp.BUILD desc)"_s;
}

} // namespace

QString TCns_ClienteSistema::RetornaSQL()
{
    QString sql = u"select Sis.ID, Sis.DESCRICAO, Sis.TIPO, CS.TIPO TIPO_SISTEMA, Usu.NOME USUARIO,\n"
                  "  CS.DATA_TIME DATA,\n"
                  "  coalesce("_s
        + UltimaVersao(u"VERSAO_PROGRAMA"_s) + u",\n    "_s + UltimaVersao(u"VERSAO_PROGRAMA_ENORVIA"_s)
        + u") ULTIMA_VERSAO\n"
          "from CADASTRO_SISTEMA CS\n"
          "left join CADASTRO Cad on Cad.ID = CS.FK_CADASTRO\n"
          "left join SISTEMA Sis on Sis.ID = CS.FK_SISTEMA\n"
          "left join SYS_USUARIO Usu on Usu.ID = CS.FK_USUARIO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\rwhere "_s + filtro;
    return sql;
}

QString TCns_ClienteSistema::RetornaFiltro()
{
    return ID != 0 ? u"Cad.ID = "_s + QString::number(ID) : QString();
}

void TCns_ClienteSistema::LimpaFiltro()
{
    ID = 0;
}

void TCns_ClienteSistema::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"TIPO"_s).OnGetText
        = [](TField *Sender, QString &pText, bool) { pText = Legenda(TextosTipoSistema(), *Sender); };
    DtSet()->FieldByName(u"TIPO_SISTEMA"_s).OnGetText = [](TField *Sender, QString &pText, bool) {
        pText = Legenda(TCad_ClienteSistema::TextosTipo(), *Sender);
    };
}

// ---- online-store domains ---------------------------------------------------------------------

void TCad_CadastroECommerce::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_ECOMMERCE"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_ECOMMERCE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    // A certificate is active up to and including the day it expires.
    FDefTabela.SQL_Select
        = u"select Ec.*,\n"
          "  iif(Ec.CERTIFICADO_EXPIRACAO is null or Ec.CERTIFICADO_EXPIRACAO < current_date,\n"
          "    'N', 'S') ATIVO\n"
          "from CADASTRO_ECOMMERCE Ec\n"
          "where Ec.FK_CADASTRO = :FK_CADASTRO"_s;
}

void TCad_CadastroECommerce::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"ATIVO"_s, ftString, 1);
    FDtSet->FieldDefs().Add(u"ATIVOS"_s, ftString, 1);
}

void TCad_CadastroECommerce::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField *expira = Campo(u"DOMINIO_EXPIRA"_s);
    expira->SetDisplayFormat(u"DD/MM/YYYY"_s);
    expira->SetEditMask(u"99/99/9999;1; "_s);
    expira->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_CadastroECommerce::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.trimmed() == u"/  /"_s)
        Sender->Clear();
    else
        Sender->SetAsString(pText);
}

void TCad_CadastroECommerce::DataSetBeforePost(TDataSet *)
{
    if (Navegando(*FDtSet) && Campo(u"DOMINIO_EXPIRA"_s)->IsNull())
        throw TExceptionValidacao(u"Preencha a data de expiração do dominio!"_s);
}

// ---- SAT devices ------------------------------------------------------------------------------

const QStringList &TCad_CadastroClienteSAT::TextosModelo()
{
    static const QStringList textos
        = { u"Emulador"_s, u"DIMEP"_s, u"Kryptus"_s, u"Elgin"_s, u"Sweda"_s, u"Bematech"_s, u"Gertec"_s,
              u"Urano"_s, u"Tanca"_s, u"Nitere"_s, u"Epson"_s, u"Control ID"_s, u"Sat-Care"_s };
    return textos;
}

const QStringList &TCad_CadastroClienteSAT::TextosTipoCNPJ()
{
    static const QStringList textos = { u"Cadastrado no Cliente"_s, u"CNPJ do Cliente"_s,
        u"Cadastrado em algum Cliente do Grupo"_s, u"CNPJ de Cliente do Grupo"_s };
    return textos;
}

void TCad_CadastroClienteSAT::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_CLIENTE_SAT"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_CLIENTE_SAT"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select = u"Select * from CADASTRO_CLIENTE_SAT where FK_CADASTRO = :FK_CADASTRO"_s;
}

void TCad_CadastroClienteSAT::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    for (const char *campo : { "MODELO", "TIPO_CNPJ" })
        LigarTextos(
            *Campo(QString::fromLatin1(campo)),
            [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); },
            [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); });
}

namespace {

const QStringList &TextosSAT(const TField &pField)
{
    return pField.FieldName().compare(u"MODELO"_s, Qt::CaseInsensitive) == 0
        ? TCad_CadastroClienteSAT::TextosModelo()
        : TCad_CadastroClienteSAT::TextosTipoCNPJ();
}

} // namespace

void TCad_CadastroClienteSAT::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = Legenda(TextosSAT(*Sender), *Sender);
}

void TCad_CadastroClienteSAT::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty())
        Sender->Clear();
    else
        Sender->SetAsInteger(Posicao(TextosSAT(*Sender), pText));
}

void TCad_CadastroClienteSAT::DataSetNewRecord(TDataSet *)
{
    if (Navegando(*FDtSet))
        Campo(u"TIPO_CNPJ"_s)->SetAsInteger(1);
}

// ---- legal-base log ---------------------------------------------------------------------------

QString TCns_BaseLegalControle::RetornaSQL()
{
    QString sql = u"Select\r BLC.*\rfrom BASE_LEGAL_CONTROLE BLC"_s;
    const QString filtro = RetornaFiltro().trimmed();
    if (!filtro.isEmpty())
        sql += u"\rWhere "_s + filtro;
    return sql;
}

QString TCns_BaseLegalControle::RetornaFiltro()
{
    return ID_Cadastro != 0 ? u"BLC.FK_CADASTRO = "_s + QString::number(ID_Cadastro) : QString();
}

void TCns_BaseLegalControle::LimpaFiltro()
{
    ID_Cadastro = 0;
}

void TCns_BaseLegalControle::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    static const QList<QPair<QString, QStringList>> legendas = {
        { u"TIPO"_s, { u"Manual Completo"_s, u"Manual Dinâmico"_s, u"Automático"_s } },
        { u"TIPO_ATUALIZACAO"_s, { u"Json"_s, u"Base de Dados"_s } },
        { u"TIPO_ARQUIVO"_s, { u"Completo"_s, u"Incremental"_s } },
    };
    for (const auto &[campo, textos] : legendas)
        DtSet()->FieldByName(campo).OnGetText
            = [&textos = textos](TField *Sender, QString &pText, bool) { pText = Legenda(textos, *Sender); };
    for (const char *data : { "DATA_HORA_INICIO", "DATA_HORA_FIM", "DATA_INCREMENTAL_REF" })
        DtSet()->FieldByName(QString::fromLatin1(data)).SetAlignment(TAlignment::taRightJustify);
}
