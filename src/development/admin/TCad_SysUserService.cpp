#include "development/admin/TCad_SysUserService.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/admin/TConsultaAdmin.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "shell/TfCad_Usuario.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

void MostrarServico(TField &pCampo)
{
    pCampo.OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TTextosSysUserService::Servico(Sender->AsInteger());
    };
}

} // namespace

namespace TTextosSysUserService {

QString Servico(int pServico)
{
    switch (pServico) {
    case TCns_SysUserService::Servico_Tablet:
        return u"Tablet"_s;
    case TCns_SysUserService::Servico_Pix:
        return u"Pix"_s;
    default:
        return QString::number(pServico);
    }
}

const QStringList &Status()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

int ServicoDoFiltro(int pPosicao)
{
    switch (pPosicao) {
    case 1:
        return TCns_SysUserService::Servico_Tablet;
    case 2:
        return TCns_SysUserService::Servico_Pix;
    default:
        return -1;
    }
}

} // namespace TTextosSysUserService

void TCad_SysUserService::RecusarPix(int pServico)
{
    if (pServico == TCns_SysUserService::Servico_Pix)
        throw TExceptionValidacao(
            u"Os usuários de serviço do Pix são mantidos pelo cadastro de Tokens do Pix e não podem ser alterados aqui."_s);
}

void TCad_SysUserService::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_USER_SERVICE"_s;
    FDefTabela.Generator = u"GEN_SYS_USER_SERVICE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    // The Pix token and the device id are the Pix screen's: this record neither reads nor writes them.
    FDefTabela.SQL_Select = u"select SUS.ID, SUS.SERVICO, SUS.STATUS, SUS.FK_EMPRESA, SUS.LOGIN, SUS.SENHA,\n"
                            "  EMP.RAZAO_SOCIAL LKP_EMPRESA\n"
                            "from SYS_USER_SERVICE SUS\n"
                            "left join CADASTRO EMP on EMP.ID = SUS.FK_EMPRESA\n"
                            "where SUS.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s,
        ftString, 150, {}, true, TTipoLookup::TpLk_Cliente);
}

void TCad_SysUserService::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosSysUserService::Status(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_SysUserService::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    Campo(u"SERVICO"_s)->SetAsInteger(TCns_SysUserService::Servico_Tablet);
    Campo(u"STATUS"_s)->SetAsInteger(TCns_SysUserService::Status_Ativo);
}

void TCad_SysUserService::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    const int id = Campo(u"ID"_s)->AsInteger();
    // What is stored decides, not what the form holds: a row loaded as tablet and typed to Pix,
    // or the other way round, is refused alike.
    if (FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger() != int(RegSt_Inserting)) {
        const Variant gravado = TConsultaAdmin::Valor(
            *FTransaction, u"select SERVICO from SYS_USER_SERVICE where ID = :P1"_s, { Variant(id) });
        if (!gravado.IsNull())
            RecusarPix(gravado.AsInteger());
    }
    if (TCamposVersao::Excluindo(*FDtSet))
        return;
    TField &servico = *Campo(u"SERVICO"_s);
    TCamposVersao::Exigir(servico, u"Informe o serviço do usuário!"_s);
    RecusarPix(servico.AsInteger());
    TField &empresa = *Campo(u"FK_EMPRESA"_s);
    if (empresa.IsNull() || Campo(u"LKP_EMPRESA"_s)->AsString().isEmpty()) {
        TPN_DataBase::FocarCampo(empresa);
        throw TExceptionValidacao(u"Informe a empresa do usuário de serviço!"_s);
    }
    TField &login = *Campo(u"LOGIN"_s);
    TCamposVersao::Exigir(login, u"Informe o login do usuário de serviço!"_s);
    login.SetAsString(login.AsString().trimmed());
    const Variant outro = TConsultaAdmin::Valor(*FTransaction,
        u"select first 1 ID from SYS_USER_SERVICE where SERVICO = :P1 and upper(LOGIN) = upper(:P2) and ID <> :P3"_s,
        { Variant(servico.AsInteger()), Variant(login.AsString()), Variant(id) });
    if (!outro.IsNull()) {
        TPN_DataBase::FocarCampo(login);
        throw TExceptionValidacao(u"Já existe um usuário de serviço com o login %1 para o serviço %2!"_s.arg(
            login.AsString(), TTextosSysUserService::Servico(servico.AsInteger())));
    }
    if (Campo(u"SENHA"_s)->AsString().isEmpty())
        throw TExceptionValidacao(u"Informe a senha do usuário de serviço!"_s);
}

QString TCad_SysUserService::ResetarSenha(int pID)
{
    LoadFromDB({ Variant(pID) });
    if (FDtSet->IsEmpty())
        throw TExceptionValidacao(u"Selecione um usuário de serviço!"_s);
    RecusarPix(Campo(u"SERVICO"_s)->AsInteger());
    const QString senha = TfCad_Usuario::GerarSenhaReset();
    Editar();
    try {
        Campo(u"SENHA"_s)->SetAsString(senha);
        Gravar();
        SendToDB();
    } catch (...) {
        Cancelar();
        throw;
    }
    return senha;
}

QString TCns_UsuarioServico::RetornaSQL()
{
    QString sql = u"select SUS.ID, SUS.SERVICO, SUS.STATUS, SUS.FK_EMPRESA, SUS.LOGIN, EMP.RAZAO_SOCIAL "
                  u"LKP_EMPRESA,\n"
                  "  GRP.DESCRICAO LKP_GRUPO\n"
                  "from SYS_USER_SERVICE SUS\n"
                  "left join CADASTRO EMP on EMP.ID = SUS.FK_EMPRESA\n"
                  "left join CADASTRO_GRUPO GRP on GRP.ID = EMP.FK_CADASTRO_GRUPO"_s;
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by SUS.LOGIN"_s;
}

QString TCns_UsuarioServico::RetornaFiltro()
{
    QString filtro = TCns_SysUserService::RetornaFiltro();
    TTarefaCampos::FiltrarIgual(filtro, u"SUS.ID"_s, ID);
    return filtro;
}

void TCns_UsuarioServico::LimpaFiltro()
{
    TCns_SysUserService::LimpaFiltro();
    ID = 0;
}

void TCns_UsuarioServico::AfterOpenDtSet()
{
    TCns_SysUserService::AfterOpenDtSet();
    MostrarServico(FQuery->FieldByName(u"SERVICO"_s));
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosSysUserService::Status());
}
