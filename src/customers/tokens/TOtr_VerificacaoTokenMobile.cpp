#include "customers/tokens/TOtr_VerificacaoTokenMobile.h"

#include "core/Rtl_Ansi.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TOtr_NegAtivarCadastro.h"
#include "customers/tokens/TCns_SysUserService.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// The house's mobile products among a customer's systems.
const QStringList kSistemasMobile { u"3201"_s, u"6501"_s };

QString ServidorArquivos()
{
    return TInstallSettings::Get(u"MOBILE_SERVIDOR_ARQUIVOS"_s, u"http://mobile.norvia.com.br"_s);
}

QString ServidorLog()
{
    return TInstallSettings::Get(u"REPLICACAO_SERVIDOR_LOG"_s, u"http://replicacao.norvia.com.br"_s);
}

} // namespace

TOtr_VerificacaoTokenMobile::TOtr_VerificacaoTokenMobile(QObject *Aowner)
    : QObject(Aowner)
{
    FCadastroCliente = TBaseSistema::Create<TCad_Cliente>(this);
    FCad_ClienteSistema = TBaseSistema::Create<TCad_ClienteSistema>(FCadastroCliente);
    FCns_UsuarioServico = TBasePesquisa::Create<TCns_SysUserService>(this);
}

bool TOtr_VerificacaoTokenMobile::CarregarCliente(int pClienteID)
{
    FCadastroCliente->LoadFromDB({ Variant(pClienteID) });
    return !FCadastroCliente->DtSet()->IsEmpty();
}

bool TOtr_VerificacaoTokenMobile::ClienteAtivo(int pClienteID)
{
    return CarregarCliente(pClienteID) && FCadastroCliente->Campo(u"STATUS_SISTEMAS"_s)->AsInteger() == 1;
}

bool TOtr_VerificacaoTokenMobile::ClienteNegativado(int pClienteID)
{
    return TOtr_NegAtivarCadastro::CadastroNegativado(pClienteID);
}

bool TOtr_VerificacaoTokenMobile::ClienteComReplicacao(int pClienteID)
{
    return CarregarCliente(pClienteID) && FCadastroCliente->Campo(u"CHK_REPLICACAO"_s)->AsString() == u"S"_s;
}

bool TOtr_VerificacaoTokenMobile::ClientePossuiServicoMobile(int pClienteID)
{
    if (!CarregarCliente(pClienteID))
        return false;
    FCadastroCliente->LoadFromDBChildrens({ Variant(pClienteID) });
    TAbsDtSet &sistemas = *FCad_ClienteSistema->DtSet();
    for (sistemas.First(); !sistemas.Eof(); sistemas.Next())
        if (kSistemasMobile.contains(sistemas.FieldByName(u"FK_SISTEMA"_s).AsString()))
            return true;
    return false;
}

bool TOtr_VerificacaoTokenMobile::AbrirUsuariosTablet(int pClienteID)
{
    FCns_UsuarioServico->Fechar(true);
    FCns_UsuarioServico->Empresa = pClienteID;
    FCns_UsuarioServico->Servico = TCns_SysUserService::Servico_Tablet;
    FCns_UsuarioServico->Status = TCns_SysUserService::Status_Ativo;
    FCns_UsuarioServico->Abrir();
    return !FCns_UsuarioServico->DtSet()->IsEmpty();
}

bool TOtr_VerificacaoTokenMobile::ClientePossuiUsuarioServicoAtivo(int pClienteID)
{
    return AbrirUsuariosTablet(pClienteID);
}

QByteArray TOtr_VerificacaoTokenMobile::Credencial(
    const QString &pLogin, int pClienteID, const QString &pSenha)
{
    const QString texto = u"1@"_s + pLogin + u':' + QString::number(pClienteID) + u'@' + pSenha;
    return "Basic " + QByteArray(Rtl::ToAnsi(texto)).toBase64();
}

bool TOtr_VerificacaoTokenMobile::ServidorFuncionandoCorretamente(
    int pClienteID, const QString &pIPServidor, int pPortaServidor)
{
    FResponseCode = 0;
    FErro.clear();
    if (!AbrirUsuariosTablet(pClienteID))
        return false;
    TDataSet &usuario = *FCns_UsuarioServico->DtSet();
    THttpCliente cliente;
    cliente.Cookies = true;
    cliente.SemProxy = true;
    cliente.TimeoutMs = TimeoutMs;
    cliente.Cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    cliente.Cabecalhos.append(qMakePair(QByteArray("Authorization"),
        Credencial(usuario.FieldByName(u"LOGIN"_s).AsString(), pClienteID,
            usuario.FieldByName(u"SENHA"_s).AsString())));
    const THttpResposta resposta = cliente.Get(u"http://"_s + pIPServidor + u':'
        + QString::number(pPortaServidor) + u"/datasnap/rest/TfOtr_ServerMethodsUnit/GetRegistros"_s);
    FResponseCode = int(resposta.Status);
    FErro = resposta.Erro;
    return FErro.isEmpty() && FResponseCode == 200;
}

bool TOtr_VerificacaoTokenMobile::ExisteArquivoIntegracaoRapida(int pClienteID)
{
    FErro.clear();
    const Variant central = TBaseDadosPadrao::BD()->GetLookup(Variant(pClienteID), u"FK_CADASTRO"_s,
        u"REPLICADOR_SATELITE"_s, u"FK_REPLICADOR_CENTRAL"_s, {}, nullptr, false);
    bool convertido = false;
    const int id = central.IsNullOrEmpty() ? 0 : central.AsString().toInt(&convertido);
    if (!convertido || id == 0)
        return false;
    THttpCliente cliente;
    cliente.TimeoutMs = TimeoutMs;
    const THttpResposta resposta
        = cliente.Head(ServidorArquivos() + u"/basesmobile/"_s + QString::number(id) + u"/dados.zip"_s);
    FErro = resposta.Erro;
    const bool existe = FErro.isEmpty() && resposta.Status == 200;
    FVerificarLog = !existe;
    return existe;
}

QString TOtr_VerificacaoTokenMobile::EnderecoLog(const QDate &pDia)
{
    return ServidorLog() + u"/logbases/"_s + pDia.toString(u"yyyy.MM.dd"_s) + u".txt"_s;
}
