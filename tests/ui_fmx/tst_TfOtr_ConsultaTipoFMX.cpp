#include "ui_fmx/controls/TfOtr_ConsultaTipoFMX.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

template <class T> T *Aberto()
{
    for (TPNForm *form : TPNForm::Forms())
        if (auto *dialogo = qobject_cast<T *>(form); dialogo && dialogo->Modal())
            return dialogo;
    return nullptr;
}

// What the user does once the dialog of kind T shows; the modal forms seen are kept.
struct TUsuario {
    QStringList Modais;

    template <class T> void AoAbrir(std::function<void(T &)> pAcao)
    {
        QTimer::singleShot(0, [this, pAcao] {
            for (TPNForm *form : TPNForm::Forms())
                if (form->Modal())
                    Modais << form->objectName();
            T *dialogo = Aberto<T>();
            if (!dialogo) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            pAcao(*dialogo);
            QTimer::singleShot(3000, dialogo, [dialogo] { dialogo->SetModalResult(mrCancel); });
        });
    }
};

void Tecla(QWidget &pAlvo, int pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, pModificadores);
    QApplication::sendEvent(&pAlvo, &evento);
}

QStringList Itens(int pQuantidade)
{
    QStringList itens;
    for (int i = 0; i < pQuantidade; ++i)
        itens << QStringLiteral("Opção %1").arg(i + 1);
    return itens;
}

struct TModoTouch {
    explicit TModoTouch(bool pTouch) { TDadosGerais::getInstance().SetSistemaTouch(pTouch); }
    ~TModoTouch() { TDadosGerais::getInstance().SetSistemaTouch(false); }
};

} // namespace

class TfOtr_ConsultaTipoFMXTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }
    void SetUp() override
    {
        TDadosGerais::getInstance().SetSistemaTouch(false);
        GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).LayoutPDV
            = TModeloLayoutPDV::TML_PDV_Classico;
    }

    int Escolher(int pQuantidade, std::function<void(TfOtr_ConsultaTipoFMX &)> pAcao, int pLargura = 540)
    {
        TfOtr_ConsultaTipoFMX dialogo;
        dialogo.AssignItems(Itens(pQuantidade));
        Usuario.AoAbrir<TfOtr_ConsultaTipoFMX>(std::move(pAcao));
        return dialogo.Execute(pLargura);
    }

    TUsuario Usuario;
};

TEST_F(TfOtr_ConsultaTipoFMXTest, ClassicDialogHandsTheCallToTheTwinWithItsCaptionAndPlainTexts)
{
    TfOtr_ConsultaTipo classico;
    classico.SetCaption(QStringLiteral("Tipo de Tarefa"));
    for (const QString &item : Itens(3))
        classico.AddItem(item);
    QStringList mostrados;
    QString titulo;
    int largura = 0;
    Usuario.AoAbrir<TfOtr_ConsultaTipoFMX>([&](TfOtr_ConsultaTipoFMX &d) {
        mostrados = d.Items();
        titulo = d.TxtVw_Titulo()->text();
        largura = d.Card()->width();
        EXPECT_FALSE(classico.isVisible());
        Tecla(d, Qt::Key_3, Qt::KeypadModifier);
    });
    EXPECT_EQ(classico.ExecuteFMX(), 2);
    EXPECT_EQ(mostrados, Itens(3)); // no "1- " numbering: the badge carries it
    EXPECT_EQ(titulo, QStringLiteral("Tipo de Tarefa"));
    EXPECT_EQ(largura, 540);
    EXPECT_EQ(Usuario.Modais, QStringList({ QStringLiteral("fOtr_ConsultaTipoFMX") }));
}

// The new touch look cannot be switched on in this program: with every touch flag this
// program can set on, the classic dialog still answers and the company's layout is not enough.
TEST_F(TfOtr_ConsultaTipoFMXTest, WithoutTheNewTouchLookTheClassicDialogAnswers)
{
    TModoTouch touch(true);
    TDadosGerais::getInstance().SetSistemaTouchNew(true);
    GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).LayoutPDV = TModeloLayoutPDV::TML_PDV_NewTouch;
    EXPECT_FALSE(TfOtr_ConsultaTipo::UsaDialogoFMX());

    QStringList mostrados;
    QTimer::singleShot(0, [&] {
        for (TPNForm *form : TPNForm::Forms())
            if (form->Modal())
                Usuario.Modais << form->objectName();
        if (auto *d = Aberto<TfOtr_ConsultaTipo>()) {
            for (int i = 0; i < d->ListBox_Principal()->count(); ++i)
                mostrados << d->ListBox_Principal()->item(i)->text();
            Tecla(*d->ListBox_Principal(), Qt::Key_Down);
            Tecla(*d->ListBox_Principal(), Qt::Key_Return);
        }
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 1);
    EXPECT_EQ(Usuario.Modais, QStringList({ QStringLiteral("fOtr_ConsultaTipo") }));
    EXPECT_EQ(mostrados.first(), QStringLiteral("1- Débito"));
}

TEST_F(TfOtr_ConsultaTipoFMXTest, KeysChooseAsInTheClassicDialog)
{
    struct TCaso {
        const char *Nome;
        bool Touch;
        int Itens;
        QList<std::pair<int, Qt::KeyboardModifiers>> Teclas;
        int Esperado;
    };
    const auto kp = Qt::KeypadModifier;
    const auto nada = Qt::NoModifier;
    const TCaso casos[] = {
        { "enter takes the first", false, 3, { { Qt::Key_Return, nada } }, 0 },
        { "escape", false, 3, { { Qt::Key_Escape, nada } }, -1 },
        { "keypad 4 of 4", false, 4, { { Qt::Key_4, kp } }, 3 },
        { "keypad 5 of 4 does nothing", false, 4, { { Qt::Key_5, kp }, { Qt::Key_Escape, nada } }, -1 },
        { "ten items ignore the keypad", false, 10, { { Qt::Key_1, kp }, { Qt::Key_Escape, nada } }, -1 },
        { "arrows move only in touch mode", false, 3, { { Qt::Key_Down, nada }, { Qt::Key_Return, nada } },
            0 },
        { "down stops at the last", true, 2,
            { { Qt::Key_Down, nada }, { Qt::Key_Down, nada }, { Qt::Key_Return, nada } }, 1 },
        { "up stops at the first", true, 3,
            { { Qt::Key_Down, nada }, { Qt::Key_Up, nada }, { Qt::Key_Up, nada }, { Qt::Key_Return, nada } },
            0 },
        { "empty list", false, 0, { { Qt::Key_Return, nada } }, -1 },
    };
    for (const TCaso &caso : casos) {
        TModoTouch touch(caso.Touch);
        const int resultado = Escolher(caso.Itens, [&caso](TfOtr_ConsultaTipoFMX &d) {
            for (const auto &[tecla, modificadores] : caso.Teclas)
                if (d.isVisible())
                    Tecla(d, tecla, modificadores);
        });
        EXPECT_EQ(resultado, caso.Esperado) << caso.Nome;
    }
}

TEST_F(TfOtr_ConsultaTipoFMXTest, ATapChoosesInTouchModeAndOnlySelectsOutsideIt)
{
    int selecionado = -1;
    EXPECT_EQ(Escolher(4,
                  [&](TfOtr_ConsultaTipoFMX &d) {
                      d.ListBox_PrincipalItemClick(2);
                      selecionado = d.Adapter()->SelectedIndex();
                      EXPECT_TRUE(d.isVisible());
                      Tecla(d, Qt::Key_Return);
                  }),
        2);
    EXPECT_EQ(selecionado, 2);
    EXPECT_EQ(Escolher(4, [](TfOtr_ConsultaTipoFMX &d) { d.ListBox_PrincipalDblClick(); }), 0);
    {
        TModoTouch touch(true);
        EXPECT_EQ(Escolher(4, [](TfOtr_ConsultaTipoFMX &d) { d.ListBox_PrincipalItemClick(3); }), 3);
    }
    EXPECT_EQ(Escolher(4, [](TfOtr_ConsultaTipoFMX &d) { d.Btn_Cancelar()->click(); }), -1);
    EXPECT_EQ(Escolher(4, [](TfOtr_ConsultaTipoFMX &d) { d.Close(); }), -1);
}

TEST_F(TfOtr_ConsultaTipoFMXTest, RowsShowTheNumberBadgeAndMarkTheSelection)
{
    const QStringList textos = Itens(3);
    Escolher(3, [&](TfOtr_ConsultaTipoFMX &d) {
        Tecla(d, Qt::Key_2, Qt::KeypadModifier); // selects before closing
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.ListBox_Principal()->VisibleRowView(2) != nullptr; }));
        for (int i = 0; i < 3; ++i) {
            QWidget *linha = d.ListBox_Principal()->VisibleRowView(i);
            ASSERT_NE(linha, nullptr) << i;
            const auto *numero = linha->findChild<TTextView *>(QStringLiteral("TxtVw_Numero"));
            const auto *texto = linha->findChild<TTextView *>(QStringLiteral("TxtVw_Texto"));
            ASSERT_TRUE(numero && texto);
            EXPECT_EQ(numero->text(), QString::number(i + 1));
            EXPECT_EQ(texto->text(), textos.at(i));
            const bool selecionada = i == 1;
            EXPECT_EQ(numero->TextColor(),
                TPN_InterfaceFMX::GetCor(
                    selecionada ? QStringLiteral("CorFonteTitulo") : QStringLiteral("CorFonte")))
                << i;
        }
    });
}

TEST_F(TfOtr_ConsultaTipoFMXTest, CardWidthAndListHeightFollowTheirBounds)
{
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::AlturaLista(20, 720, 1000), 680); // limited, the list scrolls
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::AlturaLista(3, 1080, 1080), 3 * 68 + 180);
    EXPECT_EQ(TfOtr_ConsultaTipoFMX::LimiteLista(30, 900), 900); // no work area: the screen
    struct TCaso {
        int Pedida;
        int Largura;
    };
    for (const TCaso caso : { TCaso { 370, 480 }, TCaso { 540, 540 }, TCaso { 700, 640 } }) {
        int largura = 0;
        int alturaLista = 0;
        Escolher(
            20,
            [&](TfOtr_ConsultaTipoFMX &d) {
                largura = d.Card()->width();
                alturaLista = d.ListBox_Principal()->minimumHeight();
                d.Btn_Cancelar()->click();
            },
            caso.Pedida);
        EXPECT_EQ(largura, caso.Largura) << caso.Pedida;
        EXPECT_EQ(alturaLista,
            TfOtr_ConsultaTipoFMX::AlturaLista(20, AreaDeTrabalho().height(), TelaInteira().height()));
    }
}
