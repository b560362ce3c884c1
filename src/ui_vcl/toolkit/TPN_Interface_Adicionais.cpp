#include "ui_vcl/toolkit/TPN_Interface.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/dialogs/TOtr_OnClickSecurity.h"
#include "ui_vcl/grids/T_ButtonGridLink.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>

namespace {

const QString kMarcaGrid = QStringLiteral("PNInterfaceGridAdicional");
constexpr int kTagIsento = -1;
constexpr int kTagSemMaiusculas = 457;
constexpr int kFaseConfiguracaoGrid = 14;

enum TOpcaoGrid : quint16 {
    dgEditing = 1,
    dgColumnResize = 2,
    dgRowLines = 4,
    dgRowSelect = 8,
    dgAlwaysShowSelection = 16,
    dgMultiSelect = 32,
};

struct TOpcoesPorTag {
    int Tag;
    int SomenteLeitura; // 1 on, 0 off, -1 unchanged
    quint16 Opcoes;
};

// Tags without a row keep the grid's read-only flag and get no options.
const TOpcoesPorTag kOpcoes[] = {
    { 0, 1, dgColumnResize | dgRowSelect | dgAlwaysShowSelection },
    { 2, 1, dgColumnResize | dgRowSelect | dgAlwaysShowSelection },
    { 5, 1, dgColumnResize | dgRowSelect | dgAlwaysShowSelection },
    { 8, 1, dgColumnResize | dgRowSelect | dgAlwaysShowSelection },
    { 1, 0, dgEditing | dgColumnResize },
    { 4, 0, dgEditing | dgColumnResize },
    { 3, 1, dgColumnResize | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect },
    { 6, 0, dgEditing | dgColumnResize },
    { 7, 1, dgColumnResize | dgRowSelect | dgAlwaysShowSelection },
    { 9, 1, dgRowSelect | dgAlwaysShowSelection },
    { 10, 1, dgEditing | dgColumnResize },
    { 11, -1, dgEditing | dgColumnResize },
};

void AplicarOpcoes(TPNGrid *pGrid)
{
    const TOpcoesPorTag *linha = nullptr;
    for (const TOpcoesPorTag &opcoes : kOpcoes)
        if (opcoes.Tag == pGrid->Tag())
            linha = &opcoes;
    const quint16 opcoes = linha ? linha->Opcoes : 0;
    bool somenteLeitura = pGrid->editTriggers() == QAbstractItemView::NoEditTriggers;
    if (linha && linha->SomenteLeitura >= 0)
        somenteLeitura = linha->SomenteLeitura == 1;
    pGrid->setEditTriggers(somenteLeitura || !(opcoes & dgEditing) ? QAbstractItemView::NoEditTriggers
                                                                   : QAbstractItemView::DoubleClicked
                | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    pGrid->horizontalHeader()->setSectionResizeMode(
        opcoes & dgColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    pGrid->setSelectionBehavior(
        opcoes & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    pGrid->setSelectionMode(
        opcoes & dgMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    pGrid->setShowGrid(true);
    pGrid->setTabKeyNavigation(true);
    if (pGrid->Tag() == 6)
        pGrid->OnKeyDown = nullptr;
}

QAction *Item(TPNGrid *pGrid, const QString &pCaption, void (*pHandler)(QObject *))
{
    auto *item = new QAction(pCaption, pGrid);
    QObject::connect(item, &QAction::triggered, item, [item, pHandler] {
        try {
            pHandler(item);
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(item, e);
        }
    });
    pGrid->addAction(item);
    return item;
}

void AdicionarMenu(TPNGrid *pGrid, bool pPermiteConfigurar)
{
    static const QList<int> tagsConfiguraveis = { 0, 2, 3, 8, 9, -700 };
    if (!pGrid->actions().isEmpty()) {
        auto *separador = new QAction(pGrid);
        separador->setSeparator(true);
        pGrid->addAction(separador);
    }
    pGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Item(pGrid, QStringLiteral("Localizar"), &T_DBGridConfig::LocalizarDBGridClick);
    if (tagsConfiguraveis.contains(pGrid->Tag()) && pPermiteConfigurar)
        Item(pGrid, QStringLiteral("Configurar"), &T_DBGridConfig::MenuItemConfiguraDBGridClick);
    Item(pGrid, QStringLiteral("Exportar Dados"), &T_DBGridConfig::MenuItemExportaDBGridClick);
    Item(pGrid, QStringLiteral("Copiar para área de transferência"), &T_DBGridConfig::GridCopy);
    auto *marca = new QObject(pGrid);
    marca->setObjectName(kMarcaGrid);
}

bool TemCharCase(const QObject *pComponente)
{
    return qobject_cast<const TPNEdit *>(pComponente) != nullptr;
}

// The touch fonts go by the exact class, not by ancestry.
int FonteMinimaTouch(const QObject *pComponente)
{
    const QMetaObject *classe = pComponente->metaObject();
    if (classe == &TPNComboBox::staticMetaObject || classe == &TPNLookupComboBox::staticMetaObject)
        return 11;
    return classe == &TPNButton::staticMetaObject ? 10 : 12;
}

void AplicarFonteTouch(QWidget *pControle)
{
    QFont fonte = pControle->font();
    fonte.setPointSize(std::max(fonte.pointSize(), FonteMinimaTouch(pControle)));
    fonte.setFamily(QStringLiteral("Segoe UI Light"));
    fonte.setStyleStrategy(QFont::PreferAntialias);
    pControle->setFont(fonte);
}

void AdicionarTouch(QObject *pComponente)
{
    auto *rolagem = qobject_cast<QAbstractScrollArea *>(pComponente);
    if (rolagem && (qobject_cast<TPNGrid *>(pComponente) || qobject_cast<TPNScrollBox *>(pComponente)))
        QScroller::grabGesture(rolagem->viewport(), QScroller::TouchGesture);
    TOtr_OnClickSecurity::Proteger(pComponente);
    if (pComponente->findChild<TOtr_OnClickSecurity *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    if (TemCharCase(pComponente) && TagOf(pComponente) != kTagSemMaiusculas)
        MaiusculasAoDigitar(*static_cast<TPNEdit *>(pComponente));
    auto *controle = qobject_cast<QWidget *>(pComponente);
    if (controle && dynamic_cast<TPNComponente *>(pComponente) && TagOf(pComponente) >= 0
        && TPN_Interface::ContextoSistemaTouchFontePadrao())
        AplicarFonteTouch(controle);
}

void Adicionar(QObject *pComponente, TSetupContext *pContexto)
{
    auto *grid = qobject_cast<TPNGrid *>(pComponente);
    if (grid && grid->Tag() != kTagIsento) {
        if (!TPN_Interface::FaseJaExecutada(grid, pContexto, kFaseConfiguracaoGrid)) {
            T_DBGridConfig::CarregaConfigGrid(grid);
            TPN_Interface::MarcarFase(grid, pContexto, kFaseConfiguracaoGrid);
        }
        TPN_Interface::AdicionarFerramentasGrid(grid, TPN_Interface::ContextoPermiteConfigurarGrid());
        return;
    }
    // Scroll boxes scroll by the pixel already, and combo boxes have no owner-drawn style to
    // turn back to a plain drop-down: only touch mode adds to the other components.
    if (TPN_Interface::ContextoSistemaTouch())
        AdicionarTouch(pComponente);
}

// What the person reads on or beside a component: its own caption, or the label a form row names
// it with; empty for one he knows only by its place (a grid).
QString NomeVisivel(const QObject *pComponente)
{
    QString nome;
    if (const auto *botao = qobject_cast<const QAbstractButton *>(pComponente))
        nome = botao->text();
    else if (const auto *rotulo = qobject_cast<const QLabel *>(pComponente))
        nome = rotulo->text();
    else if (const auto *grupo = qobject_cast<const QGroupBox *>(pComponente))
        nome = grupo->title();
    else if (const auto *controle = qobject_cast<const QWidget *>(pComponente))
        for (const QLabel *rotulo : controle->window()->findChildren<QLabel *>())
            if (rotulo->buddy() == controle)
                nome = rotulo->text();
    return nome.remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}

// The box names the component and its screen as the person sees them; its object and class
// names, which only support can read, go to the log.
QString FalhaDoComponente(const QObject *pComponente, const std::exception &E)
{
    const auto *controle = qobject_cast<const QWidget *>(pComponente);
    const QString tela = controle ? controle->window()->windowTitle().trimmed() : QString();
    const QString nome = NomeVisivel(pComponente);
    const QString onde
        = tela.isEmpty() ? QStringLiteral("desta tela") : QStringLiteral("da tela \"%1\"").arg(tela);
    const QString oque = nome.isEmpty() ? QStringLiteral("um dos itens %1").arg(onde)
                                        : QStringLiteral("\"%1\" %2").arg(nome, onde);
    return QStringLiteral("Não foi possível preparar %1: %2\rA tela pode ser usada; se o problema continuar, "
                          "informe o suporte da Norvia Sistemas.")
        .arg(oque, MensagemDaCausa(E));
}

} // namespace

void TPN_Interface::AdicionarFerramentasGrid(TPNGrid *pGrid, bool pPermiteConfigurar)
{
    if (!pGrid->OnKeyDown)
        pGrid->OnKeyDown = &TPN_Interface::OnDBGridKeyDown;
    AplicarOpcoes(pGrid);
    if (!pGrid->findChild<QObject *>(kMarcaGrid, Qt::FindDirectChildrenOnly))
        AdicionarMenu(pGrid, pPermiteConfigurar);
}

T_LinkCopiaIcon *TPN_Interface::setCopiaIcon(TPNLabel *pLabel)
{
    constexpr int kTagIcone = -703;
    SetupInterface(pLabel);
    auto *icone = new T_LinkCopiaIcon(pLabel->parentWidget());
    icone->setObjectName(pLabel->objectName() + QStringLiteral("_COPIA"));
    if (TPNComponentOwner *dono = ComponentOwner(pLabel))
        dono->InsertComponent(icone);
    icone->OwnerLabel = pLabel;
    const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Copiar);
    QFont fonte(glifo.Familia);
    fonte.setPointSize(10);
    icone->setFont(fonte);
    icone->setText(QString(glifo.Codigo));
    icone->SetTag(kTagIcone);
    icone->setAlignment(Qt::AlignCenter);
    const QRect r = pLabel->geometry();
    icone->setGeometry(r.left() + r.width() - r.height() + 1, r.top() + 1, r.height(), r.height() - 2);
    icone->setAutoFillBackground(true);
    QPalette paleta = icone->palette();
    paleta.setColor(QPalette::Window, pLabel->palette().color(QPalette::Window));
    icone->setPalette(paleta);
    icone->setCursor(Qt::PointingHandCursor);
    icone->setVisible(true);
    icone->raise();
    SetupNovoDecorador(icone);
    return icone;
}

void TPN_Interface::SetarIndividualDadosAdicionais(QObject *pCompItem)
{
    try {
        Adicionar(pCompItem, ContextoDe(pCompItem));
    } catch (const Exception &e) {
        try {
            ExceptionSave(pCompItem,
                Exception(pCompItem->objectName() + QStringLiteral(" : ")
                    + QString::fromLatin1(pCompItem->metaObject()->className()) + QStringLiteral(" Erro:")
                    + ExceptionClassName(e) + QStringLiteral(": ") + e.Message()));
        } catch (const std::exception &) {
            // A log that cannot be written does not stop the walk; the box still tells the person.
        }
        TPN_Mensagem::MessageBox(FalhaDoComponente(pCompItem, e), QString(), MB_OK);
    }
}

void TPN_Interface::InstalarAdicionais()
{
    static bool instalado = false;
    if (instalado)
        return;
    instalado = true;
    EtapasSetup().Adicionais
        = [](QObject *pComponent, TSetupContext &) { SetarIndividualDadosAdicionais(pComponent); };
    auto anteriores = EtapasSetup().IniciarLinksAdiados;
    EtapasSetup().IniciarLinksAdiados = [anteriores](QObject *pForm) {
        if (anteriores)
            anteriores(pForm);
        T_ButtonGridLink::CreateComponentsTask(pForm);
    };
    RegistrarConclusaoLinksPendentes([](TPNForm *pForm) { T_ButtonGridLink::FinalizarComponentes(pForm); });
}
