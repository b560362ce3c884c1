// The controller's commands around the working screens (the tab menu) and the shell's small
// actions: the manual, public links, the remote-access tool, the support chat, the signature
// generator, the replication status and the house utility.

#include "shell/TOtr_MainController.h"

#include "access/TPN_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "core/T_Download.h"
#include "data/TPN_DataBase.h"
#include "shell/TMainBase.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTabBar>

namespace {

const QString kSemAbas = QStringLiteral("Não existem abas para executar a operação selecionada!");
const QString kAcessoRemotoDownload = QStringLiteral("Não foi possivel fazer download do Acesso Remoto !");
const QString kAcessoRemotoAbrir = QStringLiteral("Não foi possivel abrir o Acesso Remoto !");
const QString kNorviaUtilAusente = QStringLiteral(
    "Não foi possivel executar!. Pois o sistema Norvia Util não está instalado no seu Computador.\r"
    "Peça ao suporte da Norvia Sistemas que o instale (o ajuste NORVIA_UTIL_CAMINHO da instalação diz onde "
    "ele fica) e tente de novo.");
const QString kNorviaUtilNaoIniciou = QStringLiteral(
    "Não foi possível iniciar o Norvia Util (%1).\r"
    "Verifique se o programa está completo e se este usuário pode executá-lo, ou peça ao suporte da Norvia "
    "Sistemas que o instale de novo.");

enum TTagAba {
    Todas = 0,
    Direita = 1,
    Esquerda = 2,
    Salvar = 3,
    Email = 4,
    WhatsApp = 5,
    Imprimir = 6,
    Duplicar = 7
};

QString Configuracao(const char *pChave, const char *pPadrao)
{
    return TInstallSettings::Get(QString::fromLatin1(pChave), QString::fromLatin1(pPadrao)).trimmed();
}

// A base address setting without its trailing '/', so that the fixed paths can follow it.
QString Base(const char *pChave, const char *pPadrao)
{
    QString base = Configuracao(pChave, pPadrao);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

struct TLinkUtil {
    int Tag;
    const char *Chave;
    const char *Padrao;
    const char *Caminho;
};

// The public pages: the base address is a setting, the path and query are the page's own.
constexpr TLinkUtil kLinksUteis[] = {
    { 0, "LINK_NFE", "https://www.nfe.fazenda.gov.br", "/portal/consulta.aspx?tipoConsulta=completa" },
    { 1, "LINK_NOTA_FISCAL_PAULISTA", "https://www.nfp.fazenda.sp.gov.br", "" },
    { 2, "LINK_SINTEGRA", "http://www.sintegra.gov.br", "" },
    { 3, "LINK_RECEITA_CNPJ", "https://solucoes.receita.fazenda.gov.br",
        "/servicos/cnpjreva/cnpjreva_solicitacao.asp" },
    { 4, "LINK_RECEITA_CPF", "https://servicos.receita.fazenda.gov.br",
        "/servicos/cpf/consultasituacao/consultapublica.asp" },
    { 7, "LINK_SIMPLES_NACIONAL", "https://www8.receita.fazenda.gov.br",
        "/SimplesNacional/aplicacoes.aspx?id=21" },
    { 8, "LINK_NFE_SERVICOS_SP", "https://nfe.prefeitura.sp.gov.br", "/nfe" },
    { 9, "LINK_PRESTADORES_SP", "https://cpom.prefeitura.sp.gov.br", "/prestador/SituacaoCadastral" },
    { 10, "LINK_CEP", "https://www2.correios.com.br", "/sistemas/buscacep/" },
    { 11, "LINK_NFE", "https://www.nfe.fazenda.gov.br", "/portal/disponibilidade.aspx?versao=2.00" },
    { 12, "LINK_ULTIMAS_ATUALIZACOES", "https://www.norviasistemas.com.br/atualizacoes", "" },
    { 13, "LINK_ANVISA", "https://consultas.anvisa.gov.br", "/servicos" },
    { 14, "LINK_SNGPC", "https://sngpc.anvisa.gov.br", "" },
};

// What could not be opened first, then why and what the user can do instead.
void AbrirPagina(const QString &pEndereco, const QString &pFalha)
{
    try {
        TPN_Sistema::LinkTo(pEndereco);
    } catch (TExceptionValidacao &e) {
        e.SetMessage(pFalha + u'\r' + e.Message());
        throw;
    }
}

// The program a setting names, when it is an existing absolute path; empty otherwise.
QString ProgramaConfigurado(const char *pChave)
{
    const QString caminho = Configuracao(pChave, "");
    return !caminho.isEmpty() && QDir::isAbsolutePath(caminho) ? caminho : QString();
}

QByteArray Sha256(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&arquivo);
    return hash.result().toHex();
}

QList<int> ClientesDemonstracao()
{
    QList<int> ids;
    for (const QString &id :
        Configuracao("CLIENTES_DEMONSTRACAO", "").split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.trimmed().toInt();
    return ids;
}

} // namespace

// ---- the tab menu -------------------------------------------------------------------------------

void TOtr_MainControllerGenerica::CriarPopupMenuPgCtrl()
{
    auto *principal = dynamic_cast<TMainBase *>(FMainForm.data());
    delete FPopupMenuPgCtrl.data();
    if (!principal)
        return;
    FPopupMenuPgCtrl = new QMenu(principal);
    FPopupMenuPgCtrl->setObjectName(QStringLiteral("FPopupMenuPgCtrl"));
    const struct {
        const char *Caption;
        int Tag;
    } itens[] = {
        { "Fechar todas", Todas },
        { "Fechar todas à direita", Direita },
        { "Fechar todas à esquerda", Esquerda },
        { "-", 0 },
        { "Duplicar Tela", Duplicar },
        { "-", 0 },
        { "Salvar", Salvar },
        { "Compartilhar por E-mail", Email },
        { "Compartilhar por WhatsApp", WhatsApp },
        { "-", 0 },
        { "Imprimir", Imprimir },
    };
    for (const auto &item : itens) {
        const QString caption = QString::fromUtf8(item.Caption);
        if (caption == QLatin1String("-")) {
            FPopupMenuPgCtrl->addSeparator();
            continue;
        }
        QAction *acao = FPopupMenuPgCtrl->addAction(caption);
        acao->setProperty("Tag", item.Tag);
        connect(acao, &QAction::triggered, this,
            [this, acao] { ExecutarProtegido(FMainForm, [&] { PopupMenuPgCtrlOnClick(acao); }); });
    }
    QTabBar *abas = principal->getTbCtrl();
    abas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(abas, &QWidget::customContextMenuRequested, FPopupMenuPgCtrl,
        [menu = FPopupMenuPgCtrl, abas](
            const QPoint &pPosicao) { menu->popup(abas->mapToGlobal(pPosicao)); });
}

void TOtr_MainControllerGenerica::PopupMenuPgCtrlOnClick(QObject *Sender)
{
    auto *principal = dynamic_cast<TMainBase *>(FMainForm.data());
    QTabBar *abas = principal ? principal->getTbCtrl() : nullptr;
    if (!Sender || !abas || abas->count() == 0)
        throw TExceptionRecursoNaoDisponivel(kSemAbas);
    const int tag = Sender->property("Tag").toInt();
    const int atual = principal->IndiceAbaAtual();
    if (tag <= Esquerda) {
        FecharAbas(tag, atual);
        return;
    }
    if (atual < 0)
        throw TExceptionRecursoNaoDisponivel(kSemAbas);
    // With tabs but no active screen there is nothing to picture or duplicate.
    TPNForm *ativa = principal->ActiveMDIChild();
    if (!ativa)
        return;
    const QString nome = abas->tabText(atual);
    switch (tag) {
    case Salvar:
        TOptionsFormLink::SalvarImagem(ativa);
        break;
    case Email:
        TOptionsFormLink::CompartilharEmail(ativa, nome);
        break;
    case WhatsApp:
        TOptionsFormLink::CompartilharWhats(ativa, nome);
        break;
    case Imprimir:
        TOptionsFormLink::Imprimir(ativa, nome);
        break;
    case Duplicar:
        T_CloneFormLink::Duplicar(ativa);
        break;
    default:
        break;
    }
}

void TOtr_MainControllerGenerica::FecharAbas(int pTag, int pAtual)
{
    auto *principal = dynamic_cast<TMainBase *>(FMainForm.data());
    QTabBar *abas = principal->getTbCtrl();
    QStringList captions;
    if (pTag == Todas) {
        for (int i = 0; i < abas->count(); ++i)
            if (i != pAtual)
                captions << abas->tabText(i);
    } else if (pTag == Direita) {
        for (int i = pAtual + 1; i < abas->count(); ++i)
            captions << abas->tabText(i);
    } else {
        for (int i = pAtual - 1; i >= 0; --i)
            captions << abas->tabText(i);
    }
    QCoreApplication::processEvents();
    TOptionsFormLink::FecharTelasPorCaption(captions);
    if (TPNForm *ativa = principal->ActiveMDIChild()) {
        ativa->show();
        ativa->setFocus();
    }
    QCoreApplication::processEvents();
}

// ---- shell actions --------------------------------------------------------------------------------

void TOtr_MainControllerGenerica::OpenAjuda()
{
    TOptionsFormLink::AbrirManual();
}

void TOtr_MainControllerGenerica::showLinkUteis(int pTag)
{
    for (const TLinkUtil &link : kLinksUteis)
        if (link.Tag == pTag) {
            TPN_Sistema::LinkTo(Base(link.Chave, link.Padrao) + QString::fromLatin1(link.Caminho));
            return;
        }
}

void TOtr_MainControllerGenerica::OpenSuporte()
{
    AbrirPagina(Base("SUPORTE_CHAT_URL", "https://app.norviasistemas.com.br") + QStringLiteral("/chat/"),
        QStringLiteral("Não foi possível abrir o Suporte Online."));
}

void TOtr_MainControllerGenerica::ClickGerarAssinatura(QObject *)
{
    AbrirPagina(Base("ASSINATURA_URL", "https://www.norviasistemas.com.br")
            + QStringLiteral("/sistemas/geradorassinatura/"),
        QStringLiteral("Não foi possível abrir o Gerador de Assinatura de E-Mail."));
}

void TOtr_MainControllerGenerica::clickShowStatusReplicacao(QObject *)
{
    if (!TPN_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE"))
        && !TPN_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL"))) {
        TPN_Mensagem::Aviso(
            QStringLiteral("Não foram encontradas as tabelas de replicação na base conectada."));
        return;
    }
    const int cliente = GSysCfg().Geral.CIEmpresaID;
    if (ClientesDemonstracao().contains(cliente))
        throw TExceptionValidacao(
            QStringLiteral("Base de Teste!\r"
                           "Não é possível consultar o status da replicação para o cliente "
                           "Demonstração.\r"
                           "Por favor, entre em contato com a Norvia Sistemas."));
    TPN_Sistema::LinkTo(Base("REPLICACAO_URL", "https://replicacao.norviasistemas.com.br")
        + QStringLiteral("/index.php?class=replicacao%5Ccliente%5Ccns%5CconsultaReplicacaoCliente"
                         "&method=onShow&CI=")
        + QString::number(cliente));
}

void TOtr_MainControllerGenerica::clickAcessoRemoto(QObject *)
{
    const QString caminho = Configuracao("ACESSO_REMOTO_CAMINHO", "");
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho))
        throw TExceptionValidacao(kAcessoRemotoAbrir);
    // A copy started earlier that still runs is the one the user wants.
    if (FAcessoRemoto && TPN_Sistema::ProcessRunning(*FAcessoRemoto))
        return;
    if (!QFileInfo::exists(caminho))
        BaixarAcessoRemoto(caminho);
    auto processo = std::make_unique<TProcessInformation>();
    if (!TPN_Sistema::ProcessStart(*processo, caminho, {}, QFileInfo(caminho).absolutePath()))
        throw TExceptionValidacao(kAcessoRemotoAbrir);
    FAcessoRemoto = std::move(processo);
}

// The tool is kept only when its SHA-256 equals the digest the installation pins; a digest
// published beside the file would come from the same place as the file.
void TOtr_MainControllerGenerica::BaixarAcessoRemoto(const QString &pCaminho)
{
    const QByteArray esperado = Configuracao("ACESSO_REMOTO_SHA256", "").toLower().toLatin1();
    const QString origem = Base("ACESSO_REMOTO_DOWNLOAD_URL", "https://www.norviasistemas.com.br")
        + QStringLiteral("/repositorio/16%20-%20AcessoRemoto/AcessoNorviaSistemas.exe");
    const QString baixado = pCaminho + QStringLiteral(".download");
    QDir().mkpath(QFileInfo(pCaminho).absolutePath());
    QFile::remove(baixado);
    const bool recebido
        = FDownload->DownloadFile(origem, baixado, true, QStringLiteral("Baixando Arquivo!"), false);
    if (!recebido || esperado.isEmpty() || Sha256(baixado) != esperado || !QFile::rename(baixado, pCaminho)) {
        QFile::remove(baixado);
        throw TExceptionValidacao(kAcessoRemotoDownload);
    }
    QFile::setPermissions(
        pCaminho, QFile::permissions(pCaminho) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

void TOtr_MainControllerGenerica::showNorviaUtil(int pTag)
{
    const QString programa = ProgramaConfigurado("NORVIA_UTIL_CAMINHO");
    if (programa.isEmpty() || !QFileInfo::exists(programa))
        throw TExceptionValidacao(kNorviaUtilAusente);
    const char *argumentos[] = { "BACKUP", "RESTAURE", "UPLOAD" };
    if (pTag < 0 || pTag > 2)
        return;
    // A file there that does not start (not a program, no right to run it) is told too, never
    // taken for a started backup.
    if (!QProcess::startDetached(programa, { QString::fromLatin1(argumentos[pTag]) }))
        throw TExceptionValidacao(kNorviaUtilNaoIniciou.arg(programa));
}

void TOtr_MainControllerGenerica::ShowSearchMenu()
{
    if (TOtr_GlobalSearchMenu::Existe())
        TOtr_GlobalSearchMenu::getInstance().OpenCentral();
}
