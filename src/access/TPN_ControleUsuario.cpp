#include "access/TPN_ControleUsuario.h"

#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "access/TRegraSenha.h"
#include "access/T_LoginSecundario.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kMB_ICONHAND = 16;

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

TSysPermicao ValorDoTipo(const TRecPermissoes &pPermissoes, TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPermissaoTipo::TPrmssTp_Novo:
        return pPermissoes.Novo;
    case TPermissaoTipo::TPrmssTp_Editar:
        return pPermissoes.Editar;
    case TPermissaoTipo::TPrmssTp_Excluir:
        return pPermissoes.Excluir;
    default:
        return pPermissoes.Acesso;
    }
}

QString ColunaDoTipo(TPermissaoTipo pTipo)
{
    switch (pTipo) {
    case TPermissaoTipo::TPrmssTp_Novo:
        return QStringLiteral("PERMISSAO_NOVO");
    case TPermissaoTipo::TPrmssTp_Editar:
        return QStringLiteral("PERMISSAO_EDITAR");
    case TPermissaoTipo::TPrmssTp_Excluir:
        return QStringLiteral("PERMISSAO_EXCLUIR");
    default:
        return QStringLiteral("PERMISSAO");
    }
}

bool Administrador(const TSysCfgUsuarios &pUsuario)
{
    return pUsuario.UsuarioTipo == TUsuarioTipo::UsTp_Administrador;
}

// The stored value of the kind; none when the user's permissions lack the module.
std::optional<TSysPermicao> ValorArmazenado(
    const TSysCfgUsuarios &pUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    const auto permissoes = pUsuario.PermissaoLista.constFind(pModulo.MODULO.ToString().toUpper());
    if (permissoes == pUsuario.PermissaoLista.constEnd())
        return std::nullopt;
    return ValorDoTipo(*permissoes, pTipo);
}

// A module the user's permissions lack denies; pMostrar tells the user once per loaded
// permissions, and not while the modules are being registered (see the header).
void ModuloAusente(TSysCfgUsuarios &pUsuario, const std::function<void(const QString &)> &pMostrar)
{
    if (pUsuario.ModuloAusenteAvisado || TPN_ControleUsuario::SincronizandoModulos())
        return;
    pUsuario.ModuloAusenteAvisado = true;
    pMostrar(QStringLiteral("Modulo não encontrado na Base de Dados, contate a NORVIA SISTEMAS"));
}

void MostrarErro(const QString &pMensagem)
{
    TPN_Mensagem::MessageBox(pMensagem, QString(), kMB_ICONHAND);
}

// Read afresh, so that a deactivation or a changed permission counts at once.
Variant LerSemCache(const Variant &pChave, const QString &pCampoChave, const QString &pTabela,
    const QString &pCampo, const QString &pCondicao = QString())
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pCampoChave, pTabela, pCampo, pCondicao, nullptr, false);
}

int Inteiro(const Variant &pValor, int pPadrao)
{
    return pValor.IsNullOrEmpty() ? pPadrao : pValor.AsInteger();
}

// A module registered in SYS_MODULO after the user's permissions were loaded (the first start
// of a build that brings new modules registers them in the background): the user's row for it,
// read now and kept in the loaded permissions as the next login would load it.
std::optional<TSysPermicao> ValorRegistradoDepois(
    TSysCfgUsuarios &pUsuario, int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    const QString nome = pModulo.MODULO.ToString().toUpper();
    const Variant idModulo = LerSemCache(
        Variant(nome), QStringLiteral("upper(MODULO)"), QStringLiteral("SYS_MODULO"), QStringLiteral("ID"));
    if (idModulo.IsNullOrEmpty())
        return std::nullopt;
    const QList<Variant> colunas = TBaseDadosPadrao::BD()->GetLookup(idModulo, QStringLiteral("FK_MODULO"),
        QStringLiteral("SYS_USUARIO_MODULO"),
        { QStringLiteral("PERMISSAO"), QStringLiteral("PERMISSAO_NOVO"), QStringLiteral("PERMISSAO_EDITAR"),
            QStringLiteral("PERMISSAO_EXCLUIR") },
        QStringLiteral("FK_USUARIO = %1").arg(pIDUsuario), nullptr, false);
    // No row, or a column left empty, denies, as the loaded permissions do.
    const auto valor
        = [&colunas](int pIndice) { return static_cast<TSysPermicao>(Inteiro(colunas.value(pIndice), 1)); };
    const TRecPermissoes permissoes { valor(0), valor(1), valor(2), valor(3) };
    pUsuario.PermissaoLista.insert(nome, permissoes);
    return ValorDoTipo(permissoes, pTipo);
}

std::optional<TSysPermicao> ValorDoUsuario(
    TSysCfgUsuarios &pUsuario, int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    if (const std::optional<TSysPermicao> valor = ValorArmazenado(pUsuario, pModulo, pTipo))
        return valor;
    // What the registration writes is seen only once it has committed: no query until then.
    if (TPN_ControleUsuario::SincronizandoModulos())
        return std::nullopt;
    return ValorRegistradoDepois(pUsuario, pIDUsuario, pModulo, pTipo);
}

void RecusarInativo(int pIDUsuario)
{
    if (Inteiro(LerSemCache(Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                    QStringLiteral("STATUS")),
            0)
        == 1)
        throw TExceptionValidacao(QStringLiteral("Usuário inativo!"));
}

// Someone who holds the permission, or an administrator, logs in to grant it.
bool LoginAdministrador(const TSysModulo &pModulo, TPermissaoTipo pTipo, int &pIDUsuario)
{
    pIDUsuario = T_LoginSecundario::Execute(pModulo, QStringLiteral("Login: ADMINISTRADOR"), QString());
    if (pIDUsuario == 0)
        return false;
    const int tipo = Inteiro(LerSemCache(Variant(pIDUsuario), QStringLiteral("ID"),
                                 QStringLiteral("SYS_USUARIO"), QStringLiteral("TIPO")),
        0);
    if (tipo == static_cast<int>(TUsuarioTipo::UsTp_Administrador)) {
        RecusarInativo(pIDUsuario);
        return true;
    }
    const Variant modulo = LerSemCache(Variant(pModulo.MODULO.ToString().toUpper()),
        QStringLiteral("upper(MODULO)"), QStringLiteral("SYS_MODULO"), QStringLiteral("ID"));
    if (modulo.IsNullOrEmpty())
        throw TExceptionValidacao(QStringLiteral("Modulo não encontrado, contate a NORVIA SISTEMAS"));
    RecusarInativo(pIDUsuario);
    const Variant valor
        = LerSemCache(Variant(pIDUsuario), QStringLiteral("FK_USUARIO"), QStringLiteral("SYS_USUARIO_MODULO"),
            ColunaDoTipo(pTipo), QStringLiteral("FK_MODULO = ") + QString::number(modulo.AsInteger()));
    return !valor.IsNullOrEmpty() && valor.AsInteger() == static_cast<int>(TSysPermicao::SysPerc_Sim);
}

TSysModulo Curto(const QString &pModulo, const QString &pDescricao)
{
    TSysModulo modulo;
    modulo.MODULO = TShortAnsiString<50>(Rtl::ToAnsi(pModulo).left(50));
    modulo.DESCRICAO = TShortAnsiString<80>(Rtl::ToAnsi(pDescricao).left(80));
    return modulo;
}

} // namespace

TPermissaoUltima &TPermissaoUltima::getInstance()
{
    const QString nome = QStringLiteral("FUltimaPermicao");
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    auto *ultima = base->findChild<TPermissaoUltima *>(nome, Qt::FindDirectChildrenOnly);
    if (!ultima) {
        ultima = new TPermissaoUltima(base);
        ultima->setObjectName(nome);
    }
    return *ultima;
}

bool TPN_ControleUsuario::Permissao(
    int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin, TPermissaoTipo pTipo)
{
    TPermissaoUltima *ultima = nullptr;
    try {
        ultima = &TPermissaoUltima::getInstance();
        ultima->FModulo = pModulo;
        ultima->FUser = pIDUsuario;
        ultima->FUserAdmin = 0;
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(pIDUsuario);
        if (Administrador(usuario)) {
            ultima->FResult = TSysPermicao::SysPerc_Sim;
            return true;
        }
        const std::optional<TSysPermicao> armazenado = ValorDoUsuario(usuario, pIDUsuario, pModulo, pTipo);
        if (!armazenado) {
            ultima->FResult = TSysPermicao::SysPerc_Nao;
            ModuloAusente(usuario, [](const QString &pMensagem) { TPN_Mensagem::Aviso(pMensagem); });
            return false;
        }
        const TSysPermicao valor = *armazenado;
        ultima->FResult = valor;
        switch (valor) {
        case TSysPermicao::SysPerc_Sim:
        case TSysPermicao::SysPerc_NaoSeAplica:
            return true;
        case TSysPermicao::SysPerc_Login: {
            if (pSuperAdmin)
                return true;
            int idAdmin = 0;
            if (!pPermicaoAdmin || !LoginAdministrador(pModulo, pTipo, idAdmin))
                return false;
            ultima->FUserAdmin = idAdmin;
            return true;
        }
        default:
            return false;
        }
    } catch (const std::exception &E) {
        if (ultima)
            ultima->FResult = TSysPermicao::SysPerc_Nao;
        TPN_Mensagem::Aviso(MensagemDaCausa(E));
        return false;
    }
}

bool TPN_ControleUsuario::Permissao(const TSysModulo &pModulo)
{
    return Permissao(UsuarioLogado(), pModulo, true, false, TPermissaoTipo::TPrmssTp_Acesso);
}

bool TPN_ControleUsuario::Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return Permissao(UsuarioLogado(), pModulo, true, false, pTipo);
}

bool TPN_ControleUsuario::Permissao(int pIDUsuario, const TSysModulo &pModulo)
{
    return Permissao(pIDUsuario, pModulo, true, false, TPermissaoTipo::TPrmssTp_Acesso);
}

bool TPN_ControleUsuario::Permissao(const QString &pNomeModulo, const TModulos &pModulos)
{
    return Permissao(UsuarioLogado(), pNomeModulo, pModulos);
}

bool TPN_ControleUsuario::Permissao(int pIDUsuario, const QString &pNomeModulo, const TModulos &pModulos)
{
    TSysModulo modulo;
    try {
        modulo = ProcuraModulo(pNomeModulo, pModulos);
    } catch (const std::exception &E) {
        MostrarErro(MensagemDaCausa(E));
        return false;
    }
    return Permissao(pIDUsuario, modulo);
}

TSysPermicao TPN_ControleUsuario::PermissaoTipo(
    int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    try {
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(pIDUsuario);
        if (Administrador(usuario))
            return TSysPermicao::SysPerc_Sim;
        if (const std::optional<TSysPermicao> valor = ValorDoUsuario(usuario, pIDUsuario, pModulo, pTipo))
            return *valor;
        ModuloAusente(usuario, &MostrarErro);
    } catch (const std::exception &E) {
        MostrarErro(MensagemDaCausa(E));
    }
    return TSysPermicao::SysPerc_Nao;
}

TSysPermicao TPN_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo)
{
    return PermissaoTipo(UsuarioLogado(), pModulo, TPermissaoTipo::TPrmssTp_Acesso);
}

TSysPermicao TPN_ControleUsuario::PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo)
{
    return PermissaoTipo(UsuarioLogado(), pModulo, pTipo);
}

bool TPN_ControleUsuario::ModuloExiste(const QString &pNomeModulo, const TModulos &pModulos)
{
    const QString nome = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo);
    for (const TSysModulo &modulo : pModulos)
        if (modulo.MODULO.ToString().compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TSysModulo TPN_ControleUsuario::ProcuraModulo(const QString &pNomeModulo, const TModulos &pModulos)
{
    if (pModulos.isEmpty())
        return {};
    const QString nome = TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo);
    for (const TSysModulo &modulo : pModulos)
        if (modulo.MODULO.ToString().compare(nome, Qt::CaseInsensitive) == 0)
            return modulo;
    throw TExceptionRecursoNaoDisponivel(
        QStringLiteral("Modulo não encontrado na Lista, contate a NORVIA SISTEMAS"));
}

TSysModulo TPN_ControleUsuario::ProcuraModulo(const QString &pNomeModulo)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        consulta->SQL().SetText(QStringLiteral(
            "select TRIM(MODULO) as MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, PERMISSAO_MODULO, "
            "PERMISSOES_REFERENCIADAS from SYS_MODULO where TRIM(MODULO) = :MODULO"));
        consulta->ParamByName(QStringLiteral("MODULO"))
            .SetAsString(TPermissaoEspecial::GetPermissaoEspecial(pNomeModulo));
        consulta->Open();
        TSysModulo modulo;
        if (!consulta->IsEmpty()) {
            const auto texto = [&](const char *pCampo) {
                const TField &campo = consulta->FieldByName(QLatin1String(pCampo));
                return campo.IsNull() ? QString() : campo.AsString();
            };
            const auto inteiro = [&](const char *pCampo) {
                const TField &campo = consulta->FieldByName(QLatin1String(pCampo));
                return campo.IsNull() ? 0 : campo.AsInteger();
            };
            modulo = Curto(texto("MODULO"), texto("DESCRICAO"));
            modulo.SISTEMA = TTipoModuloSistema::TpMdlSistTipo_Produto00;
            modulo.TIPO = static_cast<TTipoModulo>(inteiro("TIPO"));
            modulo.GRUPO = static_cast<TTipoModuloGrupo>(inteiro("GRUPO"));
            modulo.SUBGRUPO = static_cast<TTipoModuloSubGrupo>(inteiro("SUBGRUPO"));
            modulo.PERMISSAO = static_cast<TTipoModuloPermissao>(inteiro("PERMISSAO_MODULO"));
            modulo.REFERENTE = texto("PERMISSOES_REFERENCIADAS");
        }
        consulta->Close();
        return modulo;
    });
}

bool TPN_ControleUsuario::PermissaoAdministrador()
{
    const QStringList credencial
        = TInstallSettings::Get(QStringLiteral("SUPER_ADMINISTRADOR"), QString()).split(QLatin1Char(':'));
    if (credencial.size() != 3 || credencial[0].trimmed().isEmpty() || credencial[2].trimmed().isEmpty())
        return false;
    const QString usuario = credencial[0].trimmed().toUpper();
    const AnsiString salt = Rtl::ToAnsi(credencial[1]);
    const AnsiString hash = Rtl::ToAnsi(credencial[2].trimmed().toLower());
    return T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"), usuario,
        [usuario, salt, hash](
            const QString &pNome, const QString &pSenha, const QString &, bool pModoCodigo) {
            return !pModoCodigo && pNome.trimmed().toUpper() == usuario
                && TRegraSenha::CaracteresAceitos(pSenha)
                && TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha.trimmed().toUpper()), salt) == hash;
        });
}

bool TPN_ControleUsuario::PermissaoUsuarioAdministrador()
{
    try {
        return Administrador(GSysCfg().Usuario(UsuarioLogado()));
    } catch (const std::exception &) {
        return false;
    }
}

void TPN_ControleUsuario::HabilitaButtonEditPermissao(
    TPNButtonEdit *pButtonEdit, TDataSet *pDataSet, const TSysModulo &pPermissao, bool pEnabled)
{
    if (!pButtonEdit || !pDataSet
        || (pDataSet->State() != TDataSetState::dsEdit && pDataSet->State() != TDataSetState::dsInsert))
        return;
    pButtonEdit->Botao()->setVisible(true);
    switch (PermissaoTipo(pPermissao)) {
    case TSysPermicao::SysPerc_Sim:
        pButtonEdit->setEnabled(pEnabled);
        pButtonEdit->setReadOnly(false);
        break;
    case TSysPermicao::SysPerc_Login:
        pButtonEdit->setEnabled(pEnabled);
        pButtonEdit->setReadOnly(true);
        break;
    case TSysPermicao::SysPerc_NaoSeAplica:
        break;
    default:
        pButtonEdit->setEnabled(false);
        pButtonEdit->setReadOnly(false);
        break;
    }
}
