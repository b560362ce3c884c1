// The run-time layout editor on a real database: stored layouts applied when a screen opens,
// edit mode driven by synthetic mouse events, saving, cancelling and restoring.

#include "AmbienteToolkit.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/layout/T_ManipulaLayout.h"
#include "ui_vcl/layout/T_ManipulaLayout_Controles.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutBotoes.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutRemovidos.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A report screen: its class name offers the editor.
class TfRel_Teste : public TPNForm {
    Q_OBJECT
public:
    TfRel_Teste()
    {
        resize(600, 400);
        Lbl_Nome = Criar<TPNLabel>(QStringLiteral("Lbl_Nome"));
        Lbl_Nome->setText(QStringLiteral("Nome"));
        Lbl_Nome->setGeometry(10, 10, 60, 20);
        Ed_Nome = Criar<TPNEdit>(QStringLiteral("Ed_Nome"));
        Ed_Nome->setGeometry(80, 10, 150, 22);
        Ed_Nome->OnExit = [this](QObject *) { ++Saidas; };
        Cb_Tipo = Criar<TPNComboBox>(QStringLiteral("Cb_Tipo"));
        Cb_Tipo->addItems({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
        Cb_Tipo->setGeometry(80, 40, 150, 22);
        Chk_Ativo = Criar<TPNCheckBox>(QStringLiteral("Chk_Ativo"));
        Chk_Ativo->setGeometry(80, 70, 100, 22);
        Btn_Gerar = Criar<TPNButton>(QStringLiteral("Btn_Gerar"));
        Btn_Gerar->setGeometry(80, 100, 100, 25);
        Btn_Gerar->OnClick = [this](QObject *) { ++Cliques; };
        Ed_Codigo = Criar<TPNEdit>(QStringLiteral("Ed_Codigo"));
        Ed_Codigo->setGeometry(250, 10, 100, 22);
        Ed_Fixo = Criar<TPNEdit>(QStringLiteral("Ed_Fixo"));
        Ed_Fixo->setGeometry(250, 40, 100, 22);
        Ed_Fixo->SetTag(-888);
        Gb_Filtro = Criar<TGroupBoxDinamico>(QStringLiteral("Gb_Filtro"));
        Gb_Filtro->setGeometry(10, 200, 300, 180);
        Ed_Interno = Criar<TPNEdit>(QStringLiteral("Ed_Interno"), Gb_Filtro);
        Ed_Interno->setGeometry(10, 30, 100, 22);
    }

    TPNLabel *Lbl_Nome;
    TPNEdit *Ed_Nome;
    TPNComboBox *Cb_Tipo;
    TPNCheckBox *Chk_Ativo;
    TPNButton *Btn_Gerar;
    TPNEdit *Ed_Codigo;
    TPNEdit *Ed_Fixo;
    TGroupBoxDinamico *Gb_Filtro;
    TPNEdit *Ed_Interno;
    int Cliques = 0;
    int Saidas = 0;
};

class TfRel_Visualizador : public TPNForm {
    Q_OBJECT
};

class TfCad_Comum : public TPNForm {
    Q_OBJECT
};

class TfRel_ClasseDeNomeMuitoLongoParaCaberNoIdentificadorDaTela : public TPNForm {
    Q_OBJECT
};

namespace {

using TJson = nlohmann::ordered_json;

constexpr int kUsuario = 5;
const QString kIdentificador = QStringLiteral("FS_TfRel_Teste");

void Mouse(QWidget *pAlvo, QEvent::Type pTipo, QPoint pPosicao)
{
    const Qt::MouseButtons botoes = pTipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evento(pTipo, pPosicao, pAlvo->mapToGlobal(pPosicao), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &evento);
}

// Press at pInicio, move by pDeslocamento in the widget's own coordinates as it moves, release.
void Arrastar(QWidget *pAlvo, QPoint pInicio, QPoint pDeslocamento)
{
    Mouse(pAlvo, QEvent::MouseButtonPress, pInicio);
    Mouse(pAlvo, QEvent::MouseMove, pInicio + pDeslocamento);
    Mouse(pAlvo, QEvent::MouseButtonRelease, pInicio);
}

void Clicar(QWidget *pAlvo)
{
    Mouse(pAlvo, QEvent::MouseButtonPress, QPoint(3, 3));
    Mouse(pAlvo, QEvent::MouseButtonRelease, QPoint(3, 3));
}

// The toolkit starts once per program, whichever suite runs first.
void IniciarToolkit()
{
    static bool iniciado = false;
    if (!iniciado)
        TestToolkit::Iniciar();
    iniciado = true;
}

class T_ManipulaLayoutTest : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite() { IniciarToolkit(); }
    void SetUp() override
    {
        TBancoPadraoTeste::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
        Permitir(true);
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
    }
    void TearDown() override
    {
        FDialogos.reset();
        TBancoPadraoTeste::TearDown();
    }

    static void Permitir(bool pPermitido)
    {
        const TSysPermicao valor = pPermitido ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao;
        GSysCfg().Usuario(kUsuario).PermissaoLista.insert(
            QStringLiteral("FUNC_MANIPULACAMPOS"), { valor, valor, valor, valor });
    }

    // A screen as it opens: shown, with its editor initialised.
    struct TTela {
        TTela()
            : Editor(
                new T_ManipulaLayout(&Form, &Form, { QStringLiteral("Ed_Codigo") }, kIdentificador, true))
        {
            Form.show();
            Editor->Resetar();
        }
        TfRel_Teste Form;
        T_ManipulaLayout *Editor;
    };

    void Gravar(const QString &pSchema)
    {
        FObservador->Executar(
            QStringLiteral("insert into SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) "
                           "values (gen_id(GEN_SYS_MANIPULA_CAMPOS, 1), '%1', '%2')")
                .arg(kIdentificador, pSchema));
    }
    TJson Gravado()
    {
        const Variant texto = FObservador->Valor(
            QStringLiteral("select SCHEMAS from SYS_MANIPULA_CAMPOS where IDENTIFICADOR_FORM = '%1'")
                .arg(kIdentificador));
        return texto.IsNullOrEmpty() ? TJson() : TJson::parse(texto.AsString().toStdString());
    }
    int Linhas()
    {
        return FObservador->Valor(QStringLiteral("select count(*) from SYS_MANIPULA_CAMPOS")).AsInteger();
    }
    static const TJson *Elemento(const TJson &pSchema, const char *pNome)
    {
        for (const TJson &elemento : pSchema)
            if (elemento.is_object() && elemento.value("NOME", std::string()) == pNome)
                return &elemento;
        return nullptr;
    }

    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
};

TEST_F(
    T_ManipulaLayoutTest, AScreenWithoutAStoredLayoutKeepsItsDesignAndTheFirstSaveIsAppliedOnTheNextOpening)
{
    {
        TTela tela;
        EXPECT_TRUE(tela.Editor->Inicializado());
        EXPECT_TRUE(tela.Editor->Json().is_array());
        EXPECT_TRUE(tela.Editor->Json().empty());
        EXPECT_EQ(tela.Form.Ed_Nome->geometry(), QRect(80, 10, 150, 22));

        tela.Editor->EditarClick(nullptr);
        ASSERT_TRUE(tela.Editor->Editando());
        Arrastar(tela.Form.Ed_Nome, QPoint(5, 5), QPoint(40, 25));
        EXPECT_EQ(tela.Form.Ed_Nome->pos(), QPoint(120, 35));
        tela.Editor->Gravar();
        EXPECT_FALSE(tela.Editor->Editando());
    }
    ASSERT_EQ(Linhas(), 1);
    const TJson gravado = Gravado();
    ASSERT_EQ(gravado.size(), 1u) << "an untouched control gets no element";
    const TJson &elemento = gravado.at(0);
    std::vector<std::string> membros;
    for (const auto &[chave, valor] : elemento.items())
        membros.push_back(chave);
    EXPECT_EQ(membros,
        (std::vector<std::string> {
            "NOME", "WIDTH", "HEIGHT", "TOP", "LEFT", "VISIBLE", "DEFAULT_VALUE", "ENABLED", "TABORDER" }));
    EXPECT_EQ(elemento["NOME"], "Ed_Nome");
    EXPECT_EQ(elemento["LEFT"], 120);
    EXPECT_EQ(elemento["TOP"], 35);
    EXPECT_EQ(elemento["WIDTH"], 150);
    EXPECT_EQ(elemento["VISIBLE"], true);

    TTela reaberta;
    EXPECT_EQ(reaberta.Form.Ed_Nome->geometry(), QRect(120, 35, 150, 22));
}

TEST_F(T_ManipulaLayoutTest, HandlesResizeTheSelectionAndSizesBelowOnePixelAreRefused)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    TPNEdit *edit = tela.Form.Ed_Nome;
    Clicar(edit);
    ASSERT_EQ(tela.Editor->SelectedComponent(), edit);
    TPNShape *direita = tela.Editor->ShapeDireita();
    ASSERT_FALSE(direita->isHidden());
    EXPECT_EQ(direita->parentWidget(), edit->parentWidget());
    EXPECT_EQ(direita->pos(), QPoint(80 + 150 + 5, 10 + 11));
    EXPECT_EQ(tela.Editor->ShapeTop()->pos(), QPoint(80 + 75, 10 - 4 - 5));

    Arrastar(direita, QPoint(1, 1), QPoint(40, 0));
    EXPECT_EQ(edit->geometry(), QRect(80, 10, 190, 22));
    Arrastar(tela.Editor->ShapeEsquerda(), QPoint(1, 1), QPoint(500, 0));
    EXPECT_EQ(edit->geometry(), QRect(80 + 190 - 1, 10, 1, 22)) << "the right edge stays where it was";
    Arrastar(tela.Editor->ShapeBottom(), QPoint(1, 1), QPoint(0, -300));
    EXPECT_EQ(edit->height(), 1);
    Arrastar(tela.Editor->ShapeTop(), QPoint(1, 1), QPoint(0, -5));
    EXPECT_EQ(edit->geometry(), QRect(80 + 190 - 1, 5, 1, 6));
    EXPECT_TRUE(tela.Editor->Registro(edit).Modificado);
}

TEST_F(T_ManipulaLayoutTest, DraggingStopsAtTheParentsEdgesAndAtTheFirstPixel)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    TPNEdit *edit = tela.Form.Ed_Nome;
    Arrastar(edit, QPoint(5, 5), QPoint(-200, -200));
    EXPECT_EQ(edit->pos(), QPoint(1, 1));
    Arrastar(edit, QPoint(5, 5), QPoint(1000, 0));
    EXPECT_EQ(edit->pos(), QPoint(1, 1)) << "a step past the right edge is undone";
    Arrastar(edit, QPoint(5, 5), QPoint(448, 0));
    EXPECT_EQ(edit->x(), 449);
    EXPECT_LT(edit->x() + edit->width(), tela.Form.width());
}

TEST_F(T_ManipulaLayoutTest, InEditModeButtonsAreSelectedButDoNotActAndWorkAgainAfterCancel)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    EXPECT_TRUE(TPN_Geral::ManipulandoCampos());
    Clicar(tela.Form.Btn_Gerar);
    tela.Form.Btn_Gerar->click();
    EXPECT_EQ(tela.Editor->SelectedComponent(), tela.Form.Btn_Gerar);
    EXPECT_EQ(tela.Form.Cliques, 0);
    EXPECT_EQ(tela.Editor->EditModal()->Caption(), QStringLiteral("Edição - Btn_Gerar"));

    Clicar(tela.Form.Chk_Ativo);
    EXPECT_FALSE(tela.Form.Chk_Ativo->isChecked()) << "check boxes cannot be changed while editing";

    tela.Editor->Cancelar();
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
    tela.Form.Btn_Gerar->click();
    EXPECT_EQ(tela.Form.Cliques, 1);
}

TEST_F(T_ManipulaLayoutTest, EditModeBelongsToOneEditorAndANewEditorDoesNotEndIt)
{
    TTela editada;
    editada.Editor->EditarClick(nullptr);
    TTela outra;
    EXPECT_TRUE(editada.Editor->Editando()) << "opening another screen does not end the edit";
    EXPECT_FALSE(outra.Editor->Editando());
    outra.Form.Btn_Gerar->click();
    EXPECT_EQ(outra.Form.Cliques, 1) << "the other screen's buttons keep working";
    Arrastar(outra.Form.Ed_Nome, QPoint(5, 5), QPoint(30, 30));
    EXPECT_EQ(outra.Form.Ed_Nome->pos(), QPoint(80, 10));
    editada.Form.Btn_Gerar->click();
    EXPECT_EQ(editada.Form.Cliques, 0);
    EXPECT_TRUE(TPN_Geral::ManipulandoCampos());
    editada.Editor->Gravar();
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
}

TEST_F(T_ManipulaLayoutTest, AScreenFreedDuringAnEditLeavesNoEditBehind)
{
    auto tela = std::make_unique<TTela>();
    tela->Editor->EditarClick(nullptr);
    ASSERT_TRUE(TPN_Geral::ManipulandoCampos());
    tela.reset();
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
    EXPECT_FALSE(T_ManipulaLayout::AlgumEditando());
}

TEST_F(T_ManipulaLayoutTest, LeavingThePopUpAppliesTheTypedOrderAndInitialValue)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    Clicar(tela.Form.Ed_Codigo);
    TfOtr_ManipulaLayoutBotoes *popup = tela.Editor->EditModal();
    EXPECT_EQ(popup->Ed_TabOrder->text(), QString::number(ManipulaLayout::TabOrder(tela.Form.Ed_Codigo)));
    popup->Ed_TabOrder->setText(QStringLiteral("0"));
    popup->Ed_ValorInicial->setText(QStringLiteral("[CLIENTE]"));
    QEvent desativacao(QEvent::ActivationChange);
    QApplication::sendEvent(popup, &desativacao);
    EXPECT_EQ(ManipulaLayout::TabOrder(tela.Form.Ed_Codigo), 0);
    EXPECT_EQ(tela.Editor->Registro(tela.Form.Ed_Codigo).ValorPadrao, QStringLiteral("[CLIENTE]"));
    EXPECT_TRUE(tela.Editor->Registro(tela.Form.Ed_Codigo).Modificado);

    popup->Ed_TabOrder->clear();
    QApplication::sendEvent(popup, &desativacao);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1) << "an empty order is reported, the position stays";
    EXPECT_EQ(ManipulaLayout::TabOrder(tela.Form.Ed_Codigo), 0);
}

TEST_F(T_ManipulaLayoutTest, ControlsOutsideTheEditAndTheConfigurationButtonAreNeverSelected)
{
    TTela tela;
    auto *configuracao = tela.Form.Criar<TPNButton>(QStringLiteral("Btn_ConfigAdicional"));
    configuracao->setGeometry(400, 300, 21, 21);
    tela.Editor->EditarClick(nullptr);
    Arrastar(tela.Form.Ed_Fixo, QPoint(5, 5), QPoint(30, 30));
    EXPECT_EQ(tela.Form.Ed_Fixo->pos(), QPoint(250, 40));
    EXPECT_FALSE(tela.Editor->Registrado(tela.Form.Ed_Fixo));
    Clicar(configuracao);
    EXPECT_EQ(tela.Editor->SelectedComponent(), nullptr);
}

TEST_F(T_ManipulaLayoutTest, RemovedControlsAreListedAndComeBackButMandatoryOnesStay)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    Clicar(tela.Form.Ed_Codigo);
    tela.Editor->Remover();
    EXPECT_FALSE(tela.Form.Ed_Codigo->isHidden()) << "a mandatory control cannot be removed";
    Clicar(tela.Form.Lbl_Nome);
    tela.Editor->Remover();
    EXPECT_TRUE(tela.Form.Lbl_Nome->isHidden());
    EXPECT_EQ(tela.Editor->SelectedComponent(), nullptr);
    EXPECT_TRUE(tela.Editor->ShapeDireita()->isHidden());
    TfOtr_ManipulaLayoutRemovidos *lista = tela.Editor->ListaRemoveForm();
    ASSERT_EQ(lista->Linhas().size(), 1);
    EXPECT_EQ(lista->Linhas().at(0)->findChildren<TPNLabel *>().at(0)->text(), QStringLiteral("Nome"));

    lista->Linhas().at(0)->findChild<TPNButton *>()->click();
    EXPECT_FALSE(tela.Form.Lbl_Nome->isHidden());
    EXPECT_TRUE(tela.Editor->ListaInvisivel().isEmpty());
    EXPECT_TRUE(lista->Linhas().isEmpty());
}

TEST_F(T_ManipulaLayoutTest, SavingKeepsUnknownMembersTheirOrderAndElementsOfControlsThatAreGone)
{
    Gravar(QStringLiteral("[{\"NOME\":\"Ed_Nome\",\"COR\":\"azul\",\"LEFT\":100,\"TOP\":50,\"WIDTH\":120,"
                          "\"HEIGHT\":22,\"VISIBLE\":true},"
                          "{\"NOME\":\"Ed_Removido\",\"LEFT\":7},42]"));
    {
        TTela tela;
        EXPECT_EQ(tela.Form.Ed_Nome->geometry(), QRect(100, 50, 120, 22));
        tela.Editor->EditarClick(nullptr);
        Arrastar(tela.Form.Ed_Nome, QPoint(5, 5), QPoint(10, 0));
        tela.Editor->Gravar();
    }
    const TJson gravado = Gravado();
    ASSERT_EQ(gravado.size(), 3u);
    std::vector<std::string> membros;
    for (const auto &[chave, valor] : gravado.at(0).items())
        membros.push_back(chave);
    EXPECT_EQ(membros,
        (std::vector<std::string> { "NOME", "COR", "LEFT", "TOP", "WIDTH", "HEIGHT", "VISIBLE",
            "DEFAULT_VALUE", "ENABLED", "TABORDER" }));
    EXPECT_EQ(gravado.at(0)["COR"], "azul");
    EXPECT_EQ(gravado.at(0)["LEFT"], 110);
    EXPECT_EQ(gravado.at(1), TJson::parse(R"({"NOME":"Ed_Removido","LEFT":7})"));
    EXPECT_EQ(gravado.at(2), 42);
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(T_ManipulaLayoutTest, StoredElementsApplyVisibilityEnabledStateAndTabOrderByTheirRules)
{
    Gravar(QStringLiteral(
        "[{\"NOME\":\"Lbl_Nome\",\"LEFT\":10,\"TOP\":10,\"WIDTH\":60,\"HEIGHT\":20},"
        "{\"NOME\":\"Cb_Tipo\",\"LEFT\":80,\"TOP\":40,\"WIDTH\":150,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"ENABLED\":false,\"TABORDER\":3},"
        "{\"NOME\":\"Ed_Nome\",\"LEFT\":80,\"TOP\":10,\"WIDTH\":150,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"TABORDER\":2},"
        "{\"NOME\":\"Ed_Codigo\",\"LEFT\":250,\"TOP\":10,\"WIDTH\":0,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"ENABLED\":true,\"TABORDER\":1},"
        "{\"NOME\":\"ed_nome\",\"LEFT\":1,\"TOP\":1,\"WIDTH\":5,\"HEIGHT\":5,\"VISIBLE\":false},"
        "{\"NOME\":\"Chk_Ativo\",\"LEFT\":80,\"TOP\":70,\"WIDTH\":100,\"HEIGHT\":22,\"VISIBLE\":true}]"));
    TfRel_Teste form;
    form.Chk_Ativo->hide();
    form.Ed_Codigo->setEnabled(false);
    T_ManipulaLayout editor(&form, &form, {}, kIdentificador, true);
    form.show();
    editor.Resetar();

    EXPECT_TRUE(form.Lbl_Nome->isHidden()) << "an element without VISIBLE hides a visible control";
    EXPECT_TRUE(form.Chk_Ativo->isHidden()) << "a control the screen hid stays hidden";
    EXPECT_FALSE(form.Cb_Tipo->isEnabled());
    EXPECT_FALSE(form.Ed_Codigo->isEnabled()) << "a control the screen disabled stays disabled";
    EXPECT_EQ(form.Ed_Codigo->width(), 100) << "a width below one pixel is not applied";
    EXPECT_EQ(form.Ed_Nome->geometry(), QRect(80, 10, 150, 22)) << "names match with their letter case";
    EXPECT_EQ(editor.ListaInvisivel(), (QList<QWidget *> { form.Lbl_Nome, form.Chk_Ativo }));
    EXPECT_LT(ManipulaLayout::TabOrder(form.Ed_Codigo), ManipulaLayout::TabOrder(form.Ed_Nome));
    EXPECT_LT(ManipulaLayout::TabOrder(form.Ed_Nome), ManipulaLayout::TabOrder(form.Cb_Tipo));
}

TEST_F(T_ManipulaLayoutTest, InitialValuesAreFilledByClassAndTheScreenReactsAsIfTyped)
{
    Gravar(QStringLiteral(
        "[{\"NOME\":\"Ed_Nome\",\"LEFT\":80,\"TOP\":10,\"WIDTH\":150,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"DEFAULT_VALUE\":\"[DATA] + 7\"},"
        "{\"NOME\":\"Cb_Tipo\",\"LEFT\":80,\"TOP\":40,\"WIDTH\":150,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"DEFAULT_VALUE\":\"x\"},"
        "{\"NOME\":\"Chk_Ativo\",\"LEFT\":80,\"TOP\":70,\"WIDTH\":100,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"DEFAULT_VALUE\":\"1\"},"
        "{\"NOME\":\"Ed_Interno\",\"LEFT\":20,\"TOP\":40,\"WIDTH\":100,\"HEIGHT\":22,\"VISIBLE\":true,"
        "\"DEFAULT_VALUE\":\"[USUARIO]\"}]"));
    TfRel_Teste form;
    form.Cb_Tipo->setCurrentIndex(1);
    form.Gb_Filtro->SetAberto(false);
    T_ManipulaLayout editor(&form, &form, {}, kIdentificador, true);
    form.show();
    editor.Resetar();

    EXPECT_EQ(
        form.Ed_Nome->text(), Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), Rtl::IncDay(Rtl::Date(), 7)));
    EXPECT_EQ(form.Saidas, 1);
    EXPECT_EQ(form.Cb_Tipo->currentIndex(), 1) << "a value that is no index keeps the selection";
    EXPECT_TRUE(form.Chk_Ativo->isChecked());
    EXPECT_EQ(form.Ed_Interno->text(), QString::number(kUsuario));
    EXPECT_EQ(form.Ed_Interno->pos(), QPoint(20, 40)) << "moved inside the closed group box";
    EXPECT_FALSE(form.Gb_Filtro->Aberto()) << "and the box is closed again";
}

TEST_F(T_ManipulaLayoutTest, CancelPutsBoundsAndVisibilityBack)
{
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    Arrastar(tela.Form.Ed_Nome, QPoint(5, 5), QPoint(50, 50));
    Arrastar(tela.Editor->ShapeDireita(), QPoint(1, 1), QPoint(30, 0));
    Clicar(tela.Form.Lbl_Nome);
    tela.Editor->Remover();
    EXPECT_TRUE(tela.Form.Ed_Nome->isReadOnly()) << "edits cannot be typed into while editing";

    tela.Editor->Cancelar();
    EXPECT_EQ(tela.Form.Ed_Nome->geometry(), QRect(80, 10, 150, 22));
    EXPECT_FALSE(tela.Form.Lbl_Nome->isHidden());
    EXPECT_TRUE(tela.Editor->ListaInvisivel().isEmpty());
    EXPECT_FALSE(tela.Form.Ed_Nome->isReadOnly());
    EXPECT_FALSE(tela.Editor->EditModal()->isVisible());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(T_ManipulaLayoutTest, TheEnabledStateAppliesTheNextTimeAndMandatoryControlsKeepTheirs)
{
    {
        TTela tela;
        tela.Editor->EditarClick(nullptr);
        Clicar(tela.Form.Ed_Nome);
        tela.Editor->EditModal()->Chk_Enabled->setChecked(false);
        Clicar(tela.Form.Ed_Codigo);
        tela.Editor->EditModal()->Chk_Enabled->setChecked(false);
        EXPECT_TRUE(tela.Editor->Registro(tela.Form.Ed_Codigo).NewEnabled);
        tela.Editor->EditModal()->setValorInicial(QStringLiteral("[EMPRESA]"));
        tela.Editor->ExitValorInicial();
        tela.Editor->Gravar();
        EXPECT_TRUE(tela.Form.Ed_Nome->isEnabled()) << "stays enabled until the screen opens again";
    }
    const TJson gravado = Gravado();
    ASSERT_NE(Elemento(gravado, "Ed_Nome"), nullptr);
    EXPECT_EQ((*Elemento(gravado, "Ed_Nome"))["ENABLED"], false);
    ASSERT_NE(Elemento(gravado, "Ed_Codigo"), nullptr);
    EXPECT_EQ((*Elemento(gravado, "Ed_Codigo"))["ENABLED"], true);
    EXPECT_EQ((*Elemento(gravado, "Ed_Codigo"))["DEFAULT_VALUE"], "[EMPRESA]");

    TTela reaberta;
    EXPECT_FALSE(reaberta.Form.Ed_Nome->isEnabled());
    reaberta.Editor->EditarClick(nullptr);
    EXPECT_EQ(reaberta.Editor->Registro(reaberta.Form.Ed_Codigo).ValorPadrao, QStringLiteral("[EMPRESA]"));
}

TEST_F(T_ManipulaLayoutTest, RestoringDeletesTheRowAndTellsTheUserToRestart)
{
    Gravar(QStringLiteral(
        "[{\"NOME\":\"Ed_Nome\",\"LEFT\":100,\"TOP\":50,\"WIDTH\":120,\"HEIGHT\":22,\"VISIBLE\":true}]"));
    TTela tela;
    tela.Editor->EditarClick(nullptr);
    Arrastar(tela.Form.Ed_Nome, QPoint(5, 5), QPoint(10, 10));
    tela.Editor->Restaurar();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_FALSE(tela.Editor->Editando());
    EXPECT_EQ(tela.Form.Ed_Nome->geometry(), QRect(100, 50, 120, 22)) << "the layout of when the edit began";
    ASSERT_FALSE(FDialogos->Dialogos.isEmpty());
    EXPECT_TRUE(FDialogos->Dialogos.last().contains(
        QStringLiteral("É necessário reiniciar o sistema para que a configuração seja restaurada!")));
    EXPECT_FALSE(T_ManipulaLayout::PossuiSchema(kIdentificador));
}

TEST_F(T_ManipulaLayoutTest, WithoutThePermissionEditModeStaysOff)
{
    Permitir(false);
    TTela tela;
    try {
        tela.Editor->EditarClick(nullptr);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuário sem permissão!"));
    }
    EXPECT_FALSE(tela.Editor->Editando());
    EXPECT_FALSE(TPN_Geral::ManipulandoCampos());
}

TEST_F(T_ManipulaLayoutTest, AStoredTextThatIsNoJsonLeavesTheDesignAndIsTriedAgain)
{
    Gravar(QStringLiteral("[{\"NOME\":"));
    TfRel_Teste form;
    T_ManipulaLayout editor(&form, &form, {}, kIdentificador, true);
    EXPECT_THROW(editor.Resetar(), EConvertError);
    EXPECT_FALSE(editor.Inicializado());
    EXPECT_EQ(form.Ed_Nome->geometry(), QRect(80, 10, 150, 22));
}

TEST_F(T_ManipulaLayoutTest, StoredIdentifiersAreMatchedWholeAndAnEmptyListIsNoLayout)
{
    FObservador->Executar(QStringLiteral("insert into SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) "
                                         "values (10, 'FS_TfRel_A', '[]')"));
    FObservador->Executar(QStringLiteral("insert into SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) "
                                         "values (11, 'FS_TfRel_B', '[]')"));
    EXPECT_TRUE(T_ManipulaLayout::PossuiSchema(QStringLiteral("FS_TfRel_A")));
    EXPECT_TRUE(T_ManipulaLayout::PossuiSchema(QStringLiteral("FS_TfRel_B")));
    EXPECT_FALSE(T_ManipulaLayout::PossuiSchema(QStringLiteral("FS_TfRel_")));
    EXPECT_FALSE(T_ManipulaLayout::PossuiSchema(QStringLiteral("FS_TfRel_BB")));

    TfRel_Teste form;
    T_ManipulaLayout editor(&form, &form, {}, QStringLiteral("FS_TfRel_A"), true);
    editor.Resetar();
    EXPECT_TRUE(editor.Json().is_array());
    EXPECT_TRUE(editor.Json().empty());
}

TEST_F(T_ManipulaLayoutTest, TheEditorStartsShortlyAfterTheScreenShows)
{
    TfRel_Teste form;
    T_ManipulaLayout editor(&form, &form, {}, kIdentificador, true);
    form.show();
    EXPECT_FALSE(editor.Inicializado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.Inicializado(); }, 5000));
}

TEST_F(T_ManipulaLayoutTest, EditingIsOfferedOnReportScreensOnly)
{
    TfRel_Teste relatorio;
    EXPECT_TRUE(T_ManipulaLayout::HabilitaEditar(&relatorio));
    TfRel_Visualizador visualizador;
    EXPECT_FALSE(T_ManipulaLayout::HabilitaEditar(&visualizador));
    TfCad_Comum cadastro;
    EXPECT_FALSE(T_ManipulaLayout::HabilitaEditar(&cadastro));
    cadastro.setObjectName(QStringLiteral("IfSysRelatorio_12"));
    EXPECT_TRUE(T_ManipulaLayout::HabilitaEditar(&cadastro));

    T_ManipulaLayout::InicializarForm(&relatorio);
    EXPECT_NE(relatorio.FindComponent(QStringLiteral("Manpl_Layout")), nullptr);
    EXPECT_NE(relatorio.FindComponent(QStringLiteral("Btn_ConfigAdicional")), nullptr);
    EXPECT_FALSE(T_ManipulaLayout::HabilitaEditar(&relatorio)) << "a screen has one editor";
}

TEST(T_ManipulaLayoutRegras, TheIdentifierIsTheClassNameCutToFiftyCharacters)
{
    EXPECT_EQ(T_ManipulaLayout::IdentificadorPadrao(QStringLiteral("TfRel_Teste")),
        QStringLiteral("FS_TfRel_Teste"));
    const QString longo = T_ManipulaLayout::IdentificadorPadrao(QString::fromLatin1(
        TfRel_ClasseDeNomeMuitoLongoParaCaberNoIdentificadorDaTela::staticMetaObject.className()));
    EXPECT_EQ(longo.size(), 50);
    EXPECT_TRUE(longo.startsWith(QLatin1String("FS_TfRel_ClasseDeNome")));

    // Dynamic reports share one class: each keeps its own layout under its component name.
    TfCad_Comum relatorioDinamico;
    relatorioDinamico.setObjectName(QStringLiteral("IfSysRelatorio_12"));
    EXPECT_EQ(
        T_ManipulaLayout::IdentificadorDaTela(&relatorioDinamico), QStringLiteral("FS_IfSysRelatorio_12"));
    relatorioDinamico.setObjectName(QStringLiteral("fCad_Comum"));
    EXPECT_EQ(T_ManipulaLayout::IdentificadorDaTela(&relatorioDinamico), QStringLiteral("FS_TfCad_Comum"));
}

TEST(TfOtr_ManipulaLayoutBotoes, TheInitialValueFieldIsOptionalAndTheOrderTakesDigitsOnly)
{
    IniciarToolkit();
    TfOtr_ManipulaLayoutBotoes sem(nullptr, false);
    EXPECT_EQ(sem.height(), 222);
    EXPECT_TRUE(sem.Pnl_ValorPadrao->isHidden());
    TfOtr_ManipulaLayoutBotoes com(nullptr, true);
    EXPECT_EQ(com.height(), 286);
    EXPECT_EQ(com.width(), TfOtr_ManipulaLayoutBotoes::kLarguraSemAjuda);

    com.Ed_TabOrder->setFocus();
    QTest::keyClicks(com.Ed_TabOrder, QStringLiteral("1a2"));
    EXPECT_EQ(com.Ed_TabOrder->text(), QStringLiteral("12"));
    EXPECT_EQ(com.getTabOrder(), 12);
    com.Ed_TabOrder->clear();
    EXPECT_THROW(com.getTabOrder(), EConvertError);

    int cancelados = 0;
    com.onCancelar = [&](QObject *) { ++cancelados; };
    quint16 esc = 27;
    com.OnKeyDown(&com, esc, Qt::NoModifier);
    EXPECT_EQ(cancelados, 1);
    com.SetComponentName(QString());
    EXPECT_EQ(com.Caption(), QStringLiteral("Edição"));
}

TEST(TfOtr_ManipulaLayoutRemovidos, RowsNameTheControlByCaptionOrName)
{
    IniciarToolkit();
    TPNForm dono;
    auto *semTexto = dono.Criar<TPNLabel>(QStringLiteral("Lbl_Vazio"));
    semTexto->setText(QStringLiteral("   "));
    auto *comTexto = dono.Criar<TPNLabel>(QStringLiteral("Lbl_Total"));
    comTexto->setText(QStringLiteral("Total"));
    auto *edit = dono.Criar<TPNEdit>(QStringLiteral("Ed_Valor"));
    TfOtr_ManipulaLayoutRemovidos lista(nullptr);
    lista.SetListaComponentes({});
    EXPECT_TRUE(lista.Linhas().isEmpty());
    lista.SetListaComponentes({ semTexto, comTexto, edit });
    ASSERT_EQ(lista.Linhas().size(), 3);
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TextoDoItem(semTexto), QStringLiteral("Lbl_Vazio"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TextoDoItem(comTexto), QStringLiteral("Total"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TipoDoItem(comTexto), QStringLiteral("Texto"));
    EXPECT_EQ(TfOtr_ManipulaLayoutRemovidos::TipoDoItem(edit), QStringLiteral("Campo"));

    QObject *exibido = nullptr;
    lista.Exibir = [&](QObject *pComponente) { exibido = pComponente; };
    lista.Linhas().at(1)->findChild<TPNButton *>()->click();
    EXPECT_EQ(exibido, comTexto);
    EXPECT_EQ(lista.Linhas().size(), 2);
}

} // namespace

#include "tst_T_ManipulaLayout.moc"
