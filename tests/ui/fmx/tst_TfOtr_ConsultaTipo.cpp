#include "ui/fmx/controls/TfOtr_ConsultaTipo.h"

#include "ui/vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the user does in the dialog once it is shown; the shown texts are kept.
struct TUsuario {
    QStringList Mostrados;
    int Altura = 0;

    void AoAbrir(std::function<void(TfOtr_ConsultaTipo &)> pAcao)
    {
        QTimer::singleShot(0, [this, pAcao] {
            for (TPNForm *form : TPNForm::Forms())
                if (auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(form); dialogo && dialogo->Modal()) {
                    Mostrados.clear();
                    for (int i = 0; i < dialogo->ListBox_Principal()->count(); ++i)
                        Mostrados << dialogo->ListBox_Principal()->item(i)->text();
                    Altura = dialogo->height();
                    pAcao(*dialogo);
                    return;
                }
        });
    }
};

void Tecla(TfOtr_ConsultaTipo &pDialogo, int pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, pModificadores);
    QApplication::sendEvent(pDialogo.ListBox_Principal(), &evento);
}

std::function<void(TfOtr_ConsultaTipo &)> Escolhe(int pPosicao)
{
    return [pPosicao](TfOtr_ConsultaTipo &d) {
        d.ListBox_Principal()->setCurrentRow(pPosicao);
        Tecla(d, Qt::Key_Return);
    };
}

const std::function<void(TfOtr_ConsultaTipo &)> Cancela
    = [](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Escape); };

} // namespace

class TfOtr_ConsultaTipoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { TDadosGerais::getInstance().SetSistemaTouch(false); }
    TUsuario Usuario;
};

TEST_F(TfOtr_ConsultaTipoTest, CatalogueReturnsTheValueOfTheChosenOption)
{
    struct TCaso {
        const char *Nome;
        std::function<int()> Funcao;
        int Posicao;
        int Esperado;
        int QuantidadeMostrada;
    };
    const TCaso casos[] = {
        { "FinalizacaoDeSuporte first", [] { return TfOtr_ConsultaTipo::FinalizacaoDeSuporte(true); }, 6, 6,
            7 },
        { "FinalizacaoDeSuporte", [] { return TfOtr_ConsultaTipo::FinalizacaoDeSuporte(false); }, 7, 7, 8 },
        { "FinalizacaoTarefaExterna", [] { return TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(true); }, 1, 1,
            2 },
        { "TarefaTipo", [] { return TfOtr_ConsultaTipo::TarefaTipo(); }, 8, 8, 9 },
        { "DepartamentoCargo", [] { return TfOtr_ConsultaTipo::DepartamentoCargo(); }, 9, 9, 10 },
        { "RequisicaoOrcamento", [] { return TfOtr_ConsultaTipo::RequisicaoOrcamento(); }, 0, 1, 4 },
        { "RequisicaoTesteErro", [] { return TfOtr_ConsultaTipo::RequisicaoTesteErro(); }, 3, 6, 4 },
        { "RequisicaoTesteErro 2", [] { return TfOtr_ConsultaTipo::RequisicaoTesteErro(); }, 2, 3, 4 },
        { "ChamadoConclusao", [] { return TfOtr_ConsultaTipo::ChamadoConclusao(false); }, 5, 5, 6 },
        { "ChamadoConclusao sugestao", [] { return TfOtr_ConsultaTipo::ChamadoConclusao(true); }, 7, 7, 8 },
        { "OperacaoFinanceira", [] { return TfOtr_ConsultaTipo::OperacaoFinanceira(); }, 1, 1, 2 },
        { "TipoPagamento", [] { return TfOtr_ConsultaTipo::TipoPagamento(); }, 22, 22, 23 },
        { "GrauRepasseSuporte 3", [] { return TfOtr_ConsultaTipo::GrauRepasseSuporte(3); }, 1, 2, 3 },
        { "GrauRepasseSuporte 9", [] { return TfOtr_ConsultaTipo::GrauRepasseSuporte(9); }, 5, 6, 6 },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Usuario.AoAbrir(Escolhe(caso.Posicao));
        EXPECT_EQ(caso.Funcao(), caso.Esperado);
        EXPECT_EQ(Usuario.Mostrados.size(), caso.QuantidadeMostrada);
    }
    EXPECT_EQ(Usuario.Mostrados.last(), QStringLiteral("6- Grau 6"));
}

TEST_F(TfOtr_ConsultaTipoTest, ACancelNeverComesBackAsAnOfferedValue)
{
    const std::function<int()> funcoes[] = {
        [] { return TfOtr_ConsultaTipo::FinalizacaoDeSuporte(false); },
        [] { return TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(false); },
        [] { return TfOtr_ConsultaTipo::TarefaTipo(); },
        [] { return TfOtr_ConsultaTipo::DepartamentoCargo(); },
        [] { return TfOtr_ConsultaTipo::RequisicaoTesteErro(); },
        [] { return TfOtr_ConsultaTipo::ChamadoConclusao(true); },
        [] { return TfOtr_ConsultaTipo::OperacaoFinanceira(); },
        [] { return TfOtr_ConsultaTipo::TipoPagamento(); },
        [] { return TfOtr_ConsultaTipo::GrauRepasseSuporte(6); },
    };
    for (const auto &funcao : funcoes) {
        Usuario.AoAbrir(Cancela);
        EXPECT_EQ(funcao(), TfOtr_ConsultaTipo::kCancelado);
    }
    Usuario.AoAbrir(Cancela);
    EXPECT_EQ(TfOtr_ConsultaTipo::RequisicaoOrcamento(), 0) << "never one of the statuses 1 to 4";
    Usuario.AoAbrir(Cancela);
    EXPECT_TRUE(TfOtr_ConsultaTipo::UFSigla().isEmpty());
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { d.Close(); });
    EXPECT_EQ(TfOtr_ConsultaTipo::TarefaTipo(), TfOtr_ConsultaTipo::kCancelado) << "window closed";
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Return); });
    EXPECT_EQ(TfOtr_ConsultaTipo::GrauRepasseSuporte(0), TfOtr_ConsultaTipo::kCancelado) << "empty list";
}

TEST_F(TfOtr_ConsultaTipoTest, ItemsAreNumberedAndTheFirstIsSelected)
{
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Return); });
    EXPECT_EQ(TfOtr_ConsultaTipo::UFSigla(), QStringLiteral("EX"));
    ASSERT_EQ(Usuario.Mostrados.size(), 28);
    EXPECT_EQ(Usuario.Mostrados.first(), QStringLiteral("1- EX"));
    EXPECT_EQ(Usuario.Mostrados.last(), QStringLiteral("28- SP"));
    Usuario.AoAbrir(Escolhe(27));
    EXPECT_EQ(TfOtr_ConsultaTipo::UFSigla(), QStringLiteral("SP"));
}

TEST_F(TfOtr_ConsultaTipoTest, KeypadDigitsPickShortListsOnly)
{
    struct TCaso {
        int Tecla;
        Qt::KeyboardModifiers Modificadores;
        int Itens;
        int Esperado;
    };
    const TCaso casos[] = {
        { Qt::Key_4, Qt::KeypadModifier, 4, 3 },
        { Qt::Key_5, Qt::KeypadModifier, 4, -1 }, // beyond the list: nothing, then Escape
        { Qt::Key_4, Qt::NoModifier, 4, -1 }, // main keyboard digits are not used
        { Qt::Key_1, Qt::KeypadModifier, 10, -1 },
    };
    for (const TCaso &caso : casos) {
        TfOtr_ConsultaTipo dialogo;
        for (int i = 0; i < caso.Itens; ++i)
            dialogo.AddItem(QString::number(i));
        Usuario.AoAbrir([&caso](TfOtr_ConsultaTipo &d) {
            Tecla(d, caso.Tecla, caso.Modificadores);
            if (d.isVisible())
                Tecla(d, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogo.Execute(700), caso.Esperado) << caso.Tecla << " with " << caso.Itens;
    }
}

TEST_F(TfOtr_ConsultaTipoTest, HeightFollowsTheItemsUpToTheCapOutsideTouchMode)
{
    struct TCaso {
        bool Touch;
        int Itens;
        int Altura;
    };
    for (const TCaso caso : { TCaso { false, 5, 110 }, TCaso { false, 30, 600 }, TCaso { true, 30, 1260 } }) {
        TDadosGerais::getInstance().SetSistemaTouch(caso.Touch);
        TfOtr_ConsultaTipo dialogo;
        for (int i = 0; i < caso.Itens; ++i)
            dialogo.AddItem(QString::number(i));
        Usuario.AoAbrir(Cancela);
        dialogo.Execute(500);
        EXPECT_EQ(Usuario.Altura, caso.Altura) << caso.Itens << (caso.Touch ? " touch" : "");
        EXPECT_EQ(dialogo.width(), 500);
    }
}

TEST_F(TfOtr_ConsultaTipoTest, TouchModeStepsWithinTheListAndConfirmsOnAClick)
{
    TDadosGerais::getInstance().SetSistemaTouch(true);
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) {
        Tecla(d, Qt::Key_Up); // on the first: stays
        Tecla(d, Qt::Key_Down);
        Tecla(d, Qt::Key_Down); // on the last: stays
        Tecla(d, Qt::Key_Return);
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 1);
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { d.ListBox_PrincipalClick(); });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 0);
}

TEST_F(TfOtr_ConsultaTipoTest, OutsideTouchModeAClickOnlySelects)
{
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) {
        d.ListBox_Principal()->setCurrentRow(1);
        d.ListBox_PrincipalClick();
        EXPECT_TRUE(d.isVisible());
        d.ListBox_PrincipalDblClick();
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 1);
}
