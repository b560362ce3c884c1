#include "access/T_Login.h"

#include "access/TCad_CoresSistemaUsuario.h"
#include "access/TInstanciaBanco.h"
#include "access/TOtr_Consulta.h"
#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "access/Tf_Login.h"
#include "access/Tf_LoginDashboard2.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "config/TSysCfgNorviaLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_Versao.h"
#include "core/T_ConfiguracaoIni.h"
#include "core/T_SysController.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosCEP.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <memory>

int T_Login::FEscolhaAleatoria = 0;

namespace {

const QString kEdicaoGenerica = QStringLiteral("NorviaGenerico");
const QString kSecaoTema = QStringLiteral("TEMA");

T_Login::TExibirErro &ExibirErro()
{
    static T_Login::TExibirErro exibir;
    return exibir;
}

// The values of the configuration a database lacks (a parameter row or column) keep their
// defaults; the person is told once per login what is missing and where to complete it, not
// once per value, and the engine's text stays in the log.
struct TParametrosFaltando {
    int Quantos = 0;
    bool Avisado = false;

    void Registrar(const Exception &E)
    {
        ++Quantos;
        qWarning("%s", qUtf8Printable(E.Message()));
    }
    void Avisar()
    {
        if (Quantos == 0 || Avisado || !ExibirErro())
            return;
        Avisado = true;
        ExibirErro()(nullptr,
            TExceptionValidacao(QStringLiteral("A configuração deste banco de dados está incompleta: %1 "
                                               "parâmetro(s) não existem nele e ficaram com o valor padrão. "
                                               "Para completá-la, o administrador executa \"caldrix-db "
                                               "upgrade\" neste banco de dados.")
                                    .arg(Quantos)));
    }
};

TParametrosFaltando &ParametrosFaltando()
{
    static TParametrosFaltando faltando;
    return faltando;
}

T_Login::TRecargaCores &RecargaCores()
{
    static T_Login::TRecargaCores recarregar;
    return recarregar;
}

TUsuarioVO &Usuario()
{
    return TDadosGerais::getInstance().UsuarioAtual();
}

Variant Campo(TAbsQuery &pQuery, const QString &pNome)
{
    const TField *campo = pQuery.FindField(pNome);
    return campo ? campo->AsVariant() : Variant::Null();
}

int Inteiro(TAbsQuery &pQuery, const QString &pNome)
{
    const Variant valor = Campo(pQuery, pNome);
    return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

void GravarTouchNew(TIniFile &pTema)
{
    try {
        const int empresa = TDadosGerais::getInstance().EmpresaID();
        const bool touchNew = GSysCfg().Empresa(empresa).LayoutPDV == TModeloLayoutPDV::TML_PDV_NewTouch;
        pTema.WriteString(kSecaoTema, QStringLiteral("UTILIZA_TOUCH_NEW"),
            touchNew ? QStringLiteral("S") : QStringLiteral("N"));
    } catch (...) {
        // The point-of-sale layout is only a hint for the next start.
    }
}

bool TemaDashboard(TAbsQuery &pQuery)
{
    return TPN_Geral::SistemaCompativelDashboard2() && Inteiro(pQuery, QStringLiteral("TIPO")) == 3
        && TPN_Versao::GetCurrentVersionInformation().LegalCopyright == kEdicaoGenerica;
}

// The layout and theme number the next start reads before anyone logs in.
void GravarTemaIni(TAbsQuery &pQuery, bool pDashboard, TIniFile &pTema)
{
    if (pDashboard) {
        pTema.WriteString(kSecaoTema, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
        pTema.WriteInteger(kSecaoTema, QStringLiteral("TIPO"), TTemaSistema::TemaDashboard(pQuery));
        return;
    }
    const int numero = Inteiro(pQuery, QStringLiteral("TEMA"));
    if (numero < 0) {
        pTema.WriteInteger(kSecaoTema, QStringLiteral("TIPO"), 0);
    } else {
        pTema.WriteString(kSecaoTema, QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("N"));
        pTema.WriteInteger(kSecaoTema, QStringLiteral("TIPO"), numero);
    }
}

} // namespace

void T_Login::INICIALIZAR()
{
    FEscolhaAleatoria = QRandomGenerator::global()->bounded(4);
}

void T_Login::InstalarExibicaoErro(TExibirErro pExibir)
{
    ExibirErro() = std::move(pExibir);
}

void T_Login::InstalarRecargaCores(TRecargaCores pRecarregar)
{
    RecargaCores() = std::move(pRecarregar);
}

QString T_Login::UsuarioBanco()
{
    return TInstallSettings::Get(QStringLiteral("FIREBIRD_USUARIO_PADRAO"), QStringLiteral("SYSDBA"));
}

QString T_Login::SenhaBanco(int pBDIndex)
{
    const QString senha = ConfiguracoesBase.value(pBDIndex).Senha;
    return senha.trimmed().isEmpty() ? GetSenhaPadraoBanco() : senha;
}

bool T_Login::EfetuarLogin(TLoginTipo pTipo, TLoginTipoPass pTipoPass)
{
    T_SysController::GetInstance().EventStart(T_SysControlledEvents::SysCntrlldEv_LoginBefore);
    const bool logado = CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2
        ? ExecutaLoginDashboard2(pTipo, pTipoPass)
        : ExecutaLoginClassico(pTipo, pTipoPass);
    if (!logado)
        return false;
    TBaseDadosPadrao::BD()->SetUserContexto();
    const Variant tabelas = TBaseDadosPadrao::BD()->GetLookup(
        Variant(QStringLiteral("NOTA_FISCAL_HOMOLOGACAO")), QStringLiteral("RDB$RELATION_NAME"),
        QStringLiteral("RDB$RELATIONS"), QStringLiteral("count(RDB$RELATION_NAME)"));
    TDadosGerais::getInstance().SetHomologacaoOnly(!tabelas.IsNullOrEmpty() && tabelas.AsInteger() == 1);
    T_SysController::GetInstance().EventStart(T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    return true;
}

namespace {

template <class TDialogo> bool ExecutarDialogo(TLoginTipo pTipo, TLoginTipoPass pTipoPass, auto pDireto)
{
    auto dialogo = std::make_unique<TDialogo>(nullptr, pTipo, true);
    dialogo->IniciarModo(pTipoPass);
    if (pTipo == TLoginTipo::LgnBancoDadosDireto)
        return pDireto(dialogo->IndiceBaseSelecionada());
    TPN_Mensagem::ExibirModal(*dialogo);
    return dialogo->ModalResult() == mrOk;
}

} // namespace

bool T_Login::ExecutaLoginClassico(TLoginTipo pTipo, TLoginTipoPass pTipoPass)
{
    return ExecutarDialogo<Tf_Login>(pTipo, pTipoPass, &T_Login::LoginDiretoBancoDados);
}

bool T_Login::ExecutaLoginDashboard2(TLoginTipo pTipo, TLoginTipoPass pTipoPass)
{
    return ExecutarDialogo<Tf_LoginDashboard2>(pTipo, pTipoPass, &T_Login::LoginDiretoBancoDados);
}

bool T_Login::LoginDiretoBancoDados(int pIndex)
{
    TUsuarioVO &usuario = Usuario();
    usuario.ID = 0;
    usuario.Nome = UsuarioBanco();
    usuario.Senha = SenhaBanco(pIndex);
    int entrada = BaseDefault - 1;
    while (entrada >= ConfiguracoesBase.size())
        --entrada;
    if (entrada < 0)
        entrada = 0;
    return ConexaoBD(entrada, UsuarioBanco(), usuario.Senha);
}

bool T_Login::Login(
    TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha, int pBaseIndex)
{
    const bool bancoDados = pTipo == TLoginTipo::LgnBancoDados;
    if (!ConexaoBD(
            pBaseIndex, bancoDados ? pUser : UsuarioBanco(), bancoDados ? pSenha : SenhaBanco(pBaseIndex)))
        return false;
    if (!bancoDados) {
        if (!ValidarUsuario(pTipoPass, pTipo))
            return false;
        CarregaDadosUsuario();
        CarregarConfiguracao();
        CarregarPerfil();
        CarregaCores(Usuario().ID);
        GravaUltimoLogin(Usuario().ID, Usuario().Nome, Usuario().Tipo);
    }
    TPN_Sistema::SetFormatSettingPtBR();
    return true;
}

bool T_Login::LoginInterno(
    TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &, const QString &, bool pCarregaCores)
{
    if (pTipo != TLoginTipo::LgnBancoDados) {
        QString codigoValidado;
        if (!ValidarUsuario(pTipoPass, pTipo, &codigoValidado))
            return false;
        Usuario().Codigo = codigoValidado;
        CarregaDadosUsuario();
        CarregarPerfil();
        if (pCarregaCores)
            CarregaCores(Usuario().ID);
        GravaUltimoLogin(Usuario().ID, Usuario().Nome, Usuario().Tipo);
    }
    TPN_Sistema::SetFormatSettingPtBR();
    return true;
}

// Validation rewrites the texts it is given; the typed ones stay in the session.
bool T_Login::ValidarUsuario(TLoginTipoPass pTipoPass, TLoginTipo pTipo, QString *pCodigoValidado)
{
    TUsuarioVO &usuario = Usuario();
    const bool porCodigo = pTipoPass == TLoginTipoPass::TpPassCodigo;
    if (!TRegraSenha::CaracteresAceitos(porCodigo ? usuario.Codigo : usuario.Senha))
        return false;
    AnsiString nome = porCodigo ? AnsiString() : Rtl::ToAnsi(usuario.Nome);
    AnsiString senha = porCodigo ? AnsiString() : Rtl::ToAnsi(usuario.Senha);
    AnsiString codigo = porCodigo ? Rtl::ToAnsi(usuario.Codigo) : AnsiString();
    int id = 0;
    if (!TOtr_Usuario::ValidaUsuario(nome, senha, codigo, id, pTipo)
        || TOtr_Usuario::StatusUsuario(id, pTipo) != 0)
        return false;
    usuario.ID = id;
    if (usuario.OldID == 0)
        usuario.OldID = id;
    usuario.Nome = Rtl::FromAnsi(nome);
    usuario.Tipo = TOtr_Usuario::TipoUsuario(id, pTipo);
    usuario.TipoInt = static_cast<int>(usuario.Tipo);
    if (porCodigo)
        usuario.Senha.clear();
    if (pCodigoValidado)
        *pCodigoValidado = Rtl::FromAnsi(codigo);
    return true;
}

bool T_Login::ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    const TCfcDatabase entrada = ConfiguracoesBase.value(pBDIndex);
    sessao.SetDataBaseIniAlias(entrada.Alias);
    bool conectado = TBaseDadosPadrao::BD()->Conectar(
        entrada.Porta, entrada.IP, entrada.Path, pBDUser, pBDPassWord, QString(), QStringLiteral("N"));
    if (conectado && !entrada.CEPIP.trimmed().isEmpty() && !entrada.CEPPath.trimmed().isEmpty())
        conectado = TBaseDadosCEP::BD()->Conectar(entrada.Porta, entrada.CEPIP, entrada.CEPPath, pBDUser,
            pBDPassWord, QString(), QStringLiteral("N"));
    if (!conectado)
        return false;
    sessao.SetIndexBase(pBDIndex);
    if (entrada.EmpresaDefaultId != 0)
        sessao.SetEmpresaID(entrada.EmpresaDefaultId);
    sessao.SetConfiguracaoOriginalIniEmpresa(sessao.EmpresaID());
    return true;
}

QString T_Login::BaseEmOutraInstancia()
{
    if (ConfiguracoesBase.size() != 1)
        return {};
    // A server opens the file for every workstation; an entry without a path is the login's to tell.
    const TCfcDatabase &entrada = ConfiguracoesBase.front();
    if (!entrada.IP.trimmed().isEmpty() || entrada.Path.trimmed().isEmpty())
        return {};
    if (!TInstanciaBanco::Tomar(entrada.Path))
        return TFbAttachment::MensagemArquivoEmUso(entrada.Path);
    return {};
}

void T_Login::GetBaseDadosDefault(QComboBox *pComboBox)
{
    TOtr_Consulta::CriaPesquisaIni();
    const QString secao = QStringLiteral("BANCO_DADOS");
    bool numero = false;
    const int indice
        = TOtr_Consulta::GetIniStr(secao, QStringLiteral("INDEX"), QStringLiteral("0")).toInt(&numero);
    pComboBox->setCurrentIndex(numero && indice < pComboBox->count() ? indice : -1);
    if (pComboBox->currentIndex() < 0 && pComboBox->count() > 0) {
        pComboBox->setCurrentIndex(0);
        TOtr_Consulta::SetIniStr(secao, QStringLiteral("INDEX"), QStringLiteral("0"));
    }
}

void T_Login::CarregaDadosUsuario()
{
    TUsuarioVO &usuario = Usuario();
    // Qualified: CADASTRO has an FK_EMPRESA of its own.
    try {
        const QList<Variant> valores
            = TBaseDadosPadrao::BD()->GetLookup(Variant(usuario.ID), QStringLiteral("SU.ID"),
                QStringLiteral("SYS_USUARIO SU left join CADASTRO Cad on (Cad.ID = SU.FK_FUNCIONARIO)"),
                { QStringLiteral("SU.FK_EMPRESA"), QStringLiteral("SU.FK_FUNCIONARIO"),
                    QStringLiteral("Coalesce(Cad.CHK_VENDEDOR,'N')"), QStringLiteral("Cad.TIPO_VENDEDOR"),
                    QStringLiteral(
                        "(select first 1 c.ID from SYS_CORES c where c.FK_USUARIO = su.id) as FK_CORES") });
        if (valores.size() == 5) {
            usuario.Empresa = valores[0];
            usuario.Funcionario = valores[1];
            usuario.FuncionarioInt = valores[1].IsNullOrEmpty() ? 0 : valores[1].AsInteger();
            usuario.Vendedor = !valores[2].IsNullOrEmpty() && valores[2].AsString() == QLatin1String("S");
            usuario.TipoVendedorInt = valores[3].IsNullOrEmpty() ? 0 : valores[3].AsInteger();
            usuario.TipoVendedor = static_cast<TVendedorTipo>(usuario.TipoVendedorInt);
            usuario.CoresID = valores[4];
        }
    } catch (const Exception &) {
        // A user without details still logs in, in the current company.
    }
    if (usuario.Empresa.IsNullOrEmpty() || usuario.Empresa.AsInteger() == 0)
        usuario.Empresa = Variant(TDadosGerais::getInstance().EmpresaID());
}

void T_Login::CarregarConfiguracao()
{
    TSysCfgLoader &loader = GSysCfgLoader();
    ParametrosFaltando() = {};
    // Sections read later, on first use, report to the same count.
    loader.SetOnError([](QObject *, const Exception &E) {
        ParametrosFaltando().Registrar(E);
        if (!TPN_Geral::IsMainThread() || !QCoreApplication::instance())
            return;
        // After the login's own load a section's reads come one by one: the notice waits for the
        // event loop, when the section has finished.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { ParametrosFaltando().Avisar(); }, Qt::QueuedConnection);
    });
    loader.Load(GSysCfg());
    ParametrosFaltando().Avisar();
}

void T_Login::CarregarPerfil()
{
    GSysCfgNorviaLoader().Load(GSysCfgNorvia());
}

void T_Login::CarregaCores(int pIDUser)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    try {
        if (Usuario().CoresID.IsNullOrEmpty()) {
            consulta->SQL().SetText(QStringLiteral("select first 1 * from SYS_CORES_PARAMETROS"));
        } else {
            consulta->SQL().SetText(
                QStringLiteral("select first 1 * from SYS_CORES where FK_USUARIO = :FK_USUARIO"));
            consulta->ParamByName(QStringLiteral("FK_USUARIO")).SetAsInteger(pIDUser);
        }
        consulta->Open();
        if (!consulta->IsEmpty()) {
            TIniFile tema(PastaBase + QStringLiteral("Tema.ini"));
            GravarTouchNew(tema);
            const bool dashboard = TemaDashboard(*consulta);
            GravarTemaIni(*consulta, dashboard, tema);
            TTemaSistema::Aplicar(*consulta, dashboard, CoresSistema());
            tema.UpdateFile();
        }
        consulta->Close();
        if (RecargaCores())
            RecargaCores()();
        transacao->Commit();
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

void T_Login::GravaUltimoLogin(int pID, const QString &pNome, TUsuarioTipo pTipo)
{
    try {
        const QString modulo
            = Rtl::FromAnsi(TOtr_Usuario::ValorVerificacao(pNome, QString(), static_cast<int>(pTipo)));
        TBaseDadosPadrao::BD()->ExecuteSQLSegundoPlano(nullptr,
            QStringLiteral(
                "UPDATE SYS_USUARIO SET DATA_HORA_ULTIMO_LOGIN = CURRENT_TIMESTAMP, MODULO = :MODULO "
                "where id = :ID"),
            { Variant(modulo), Variant(pID) });
    } catch (...) {
        // The stamp is informative only.
    }
}
