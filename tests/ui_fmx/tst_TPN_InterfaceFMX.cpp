#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include "ui_fmx/TValueRefConverterFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(TPN_InterfaceFMXTest, RegistersBothBlobConvertersOnce)
{
    TPN_InterfaceFMX::INICIALIZAR();
    TValueRefConverterFactory::RegisterConversion(
        { QStringLiteral("NorviaBlobFieldToString"), QStringLiteral("outro"), QStringLiteral("outra"), {} });
    TPN_InterfaceFMX::INICIALIZAR();

    const struct {
        const char *ID;
        const char *Descricao;
    } casos[] = {
        { "NorviaBlobFieldToString", "Converte campos TBlobField para string no LiveBindings FMX." },
        { "NorviaStringToBlobField", "Converte string para campos TBlobField no LiveBindings FMX." },
    };
    for (const auto &caso : casos) {
        const TConverterDescription *conversor
            = TValueRefConverterFactory::Converter(QString::fromUtf8(caso.ID));
        ASSERT_NE(conversor, nullptr) << caso.ID;
        EXPECT_EQ(conversor->Description, QString::fromUtf8(caso.Descricao));
        EXPECT_EQ(conversor->UnitName, QStringLiteral("bPN_InterfaceFMX"));
        EXPECT_TRUE(conversor->Converter) << caso.ID;
    }
}

TEST(TPN_InterfaceFMXTest, BlobBytesAndTextConvertAsWindows1252)
{
    TPN_InterfaceFMX::INICIALIZAR();
    const QByteArray bytes("A\xe7\xe3o");
    const QString texto = QStringLiteral("Ação");

    EXPECT_EQ(TValueRefConverterFactory::Converter(QStringLiteral("NorviaBlobFieldToString"))
                  ->Converter(bytes)
                  .toString(),
        texto);
    EXPECT_EQ(TValueRefConverterFactory::Converter(QStringLiteral("NorviaStringToBlobField"))
                  ->Converter(texto)
                  .toByteArray(),
        bytes);
}

} // namespace

#include "core/TPN_Geral.h"
#include "core/TTipoComumInitialization.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/toolkit/TFmxControles.h"

#include <QTest>

namespace {

class CoresDoSistema : public ::testing::Test {
protected:
    void SetUp() override { FAntes = CoresSistema(); }
    void TearDown() override
    {
        CoresSistema() = FAntes;
        TPN_InterfaceFMX::RecarregarCores();
    }
    TCoresSistema FAntes;
};

TEST_F(CoresDoSistema, ThePaletteBackgroundFollowsTheThemeType)
{
    CoresSistema().CorTitulo = 0x00402010;
    CoresSistema().CorDestaque = 0x00A06030;
    CoresSistema().CorFundo = 0x00EEEEEE;
    const struct {
        TSysTheme Tipo;
        TAlphaColor Titulo, Fundo;
    } casos[] = {
        { TSysTheme::TSysTheme_Dashboard2, 0xFF102040, 0xFFEEEEEE },
        { TSysTheme::TSysTheme_Padrao, 0xFF3060A0, TPN_Geral::ClareiaAlphaColor(0xFF3060A0, 95) },
    };
    for (const auto &caso : casos) {
        CoresSistema().Tipo = caso.Tipo;
        TPN_InterfaceFMX::RecarregarCores();
        EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), caso.Titulo);
        EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorFundo")), caso.Fundo);
        EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorBorda")),
            TPN_Geral::EscureceAlphaColor(caso.Fundo, 5));
        EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorTituloEscuro")),
            TPN_Geral::EscureceAlphaColor(caso.Titulo, 30));
    }
    EXPECT_EQ(TPN_InterfaceFMX::Paleta().size(), 11u);
    EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("corfundo")), 0u) << "names are exact";
}

TEST_F(CoresDoSistema, ThePointOfSaleLookColoursViewsByStyleName)
{
    TPNForm form;
    auto *moldurado = form.Criar<TTextView>(QStringLiteral("moldurado"));
    moldurado->SetStyleName(QStringLiteral("CorFundo"));
    moldurado->SetTag(10);
    auto *solto = form.Criar<TView>(QStringLiteral("solto"));
    solto->SetStyleName(QStringLiteral("Nenhuma"));
    solto->SetBackgroundColor(0xFF123456);
    auto *minusculo = form.Criar<TFmxEdit>(QStringLiteral("minusculo"));
    minusculo->SetTag(457);
    auto *edit = form.Criar<TFmxEdit>(QStringLiteral("edit"));
    TPN_InterfaceFMX::SetupInterfacePDV(&form);
    TPN_InterfaceFMX::SetupInterfacePDV(&form);

    const TAlphaColor fundo = TPN_InterfaceFMX::GetCor(QStringLiteral("CorFundo"));
    EXPECT_EQ(moldurado->TextColor(), fundo);
    EXPECT_EQ(moldurado->BorderColor(), fundo);
    EXPECT_EQ(moldurado->BackgroundColor(), TPN_Geral::ClareiaAlphaColor(fundo, 90));
    EXPECT_EQ(solto->BackgroundColor(), 0xFF123456u) << "no palette entry: design colours stay";
    EXPECT_EQ(edit->findChildren<TPN_FMXUppercaseEditHook *>().size(), 1) << "a second set-up adds no hook";
    EXPECT_EQ(form.findChildren<TPN_FMXVCLModalOwnerHook *>().size(), 1);

    edit->insert(QStringLiteral("ação")); // typed, as the edit sees it
    edit->setCursorPosition(2);
    edit->insert(QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("AÇXÃO"));
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret stays where it was";
    QTest::keyClicks(minusculo, QStringLiteral("abc"));
    EXPECT_EQ(minusculo->text(), QStringLiteral("abc"));
}

// The hook chains the edit's own handler and puts it back when removed. An edit destroyed with
// its hook still on is no longer read as an edit by the hook (that once read freed handlers).
TEST(TPN_FMXUppercaseEditHookTest, RemovingTheHookPutsBackTheHandlerAndAnEditDiesWithItsHook)
{
    TPNForm form;
    auto *edit = form.Criar<TFmxEdit>(QStringLiteral("edit"));
    int proprios = 0;
    edit->OnChangeTracking = [&proprios](QObject *) { ++proprios; };
    TPN_FMXUppercaseEditHook::Install(edit);
    edit->show();
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), QStringLiteral("AB"));
    EXPECT_GE(proprios, 2) << "the edit's own handler still runs";

    delete TPN_FMXUppercaseEditHook::Find(edit);
    const int antes = proprios;
    QTest::keyClicks(edit, QStringLiteral("c"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABc"));
    EXPECT_EQ(proprios, antes + 1);

    auto *outro = form.Criar<TFmxEdit>(QStringLiteral("outro"));
    TPN_FMXUppercaseEditHook::Install(outro);
    delete outro;
    EXPECT_EQ(form.findChildren<TPN_FMXUppercaseEditHook *>().size(), 0);
}

// Regression: a view's look reached every widget inside it (its border framed the labels on
// it), and text views drew a background that hid light text on a coloured bar.
TEST(TFmxVisualTest, AViewsLookStaysOnTheViewAndTextViewsDrawNoBackground)
{
    TViewGroup barra;
    barra.resize(200, 40);
    barra.SetBackgroundColor(0xFF2B6CB0);
    barra.SetBorderColor(0xFFFF0000);
    auto *texto = new TTextView(&barra);
    texto->setGeometry(50, 10, 100, 20);
    texto->SetBackgroundColor(0xFFFFFFFF); // kind None: not drawn
    const QImage imagem = barra.grab().toImage();
    EXPECT_EQ(texto->BackgroundKind(), TBrushKind::None);
    EXPECT_EQ(imagem.pixelColor(0, 20), QColor(0xFF, 0, 0)) << "the bar's own border";
    EXPECT_EQ(imagem.pixelColor(50, 20), QColor(0x2B, 0x6C, 0xB0)) << "no border around the text view";
    EXPECT_EQ(imagem.pixelColor(100, 11), QColor(0x2B, 0x6C, 0xB0)) << "no background behind the text";
}

class TecladoFMX : public ::testing::Test {
protected:
    void SetUp() override { TTipoComumInitialization::INICIALIZAR(); }
};

TEST_F(TecladoFMX, TheCloseKeyClosesTheScreenItselfAndNoOtherWindow)
{
    for (const char *nome : { "fCad_Qualquer", "fCad_NovoSuporteMultiplo" }) {
        TPNForm principal;
        principal.show();
        TPNForm tela;
        tela.setObjectName(QString::fromLatin1(nome));
        auto *abas = tela.Criar<QTabWidget>(QStringLiteral("abas"));
        abas->addTab(new QWidget, QStringLiteral("a"));
        abas->addTab(new QWidget, QStringLiteral("b"));
        abas->setCurrentIndex(1);
        tela.show();
        quint16 tecla = TPNTeclado::VK_ESCAPE;
        TPN_InterfaceFMX::KeyDown(&tela, tecla, Qt::NoModifier, true);
        EXPECT_FALSE(tela.isVisible()) << nome;
        EXPECT_TRUE(principal.isVisible()) << nome;
        EXPECT_EQ(abas->currentIndex(), 0) << nome;
    }
}

TEST_F(TecladoFMX, EnterMovesOnButLeavesMemosAloneAndFunctionKeysPressAvailableButtons)
{
    TPNForm tela;
    auto *primeiro = tela.Criar<TFmxEdit>(QStringLiteral("primeiro"));
    auto *segundo = tela.Criar<TFmxEdit>(QStringLiteral("segundo"));
    auto *memo = tela.Criar<TFmxMemo>(QStringLiteral("memo"));
    auto *cancelar = tela.Criar<TButtonView>(QStringLiteral("cancelar"));
    int cliques = 0;
    QObject::connect(cancelar, &QPushButton::clicked, [&] { ++cliques; });
    tela.show();
    QApplication::setActiveWindow(&tela);
    primeiro->setFocus();

    quint16 tecla = TPNTeclado::VK_RETURN;
    TPN_InterfaceFMX::KeyDown(&tela, tecla, Qt::NoModifier, nullptr, nullptr, nullptr, nullptr, cancelar);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(tela.focusWidget(), segundo);
    memo->setFocus();
    tecla = TPNTeclado::VK_RETURN;
    TPN_InterfaceFMX::KeyDown(&tela, tecla, Qt::NoModifier, false);
    EXPECT_EQ(tecla, TPNTeclado::VK_RETURN);
    EXPECT_EQ(tela.focusWidget(), memo);

    for (const bool disponivel : { false, true }) {
        cancelar->setEnabled(disponivel);
        tecla = Teclas().Cancelar;
        TPN_InterfaceFMX::KeyDown(&tela, tecla, Qt::NoModifier, nullptr, nullptr, nullptr, nullptr, cancelar);
        EXPECT_EQ(tecla, disponivel ? 0 : Teclas().Cancelar);
        EXPECT_EQ(cliques, disponivel ? 1 : 0);
    }
}

} // namespace

#include "../data/tst_TAbsHelpers.h"
#include "access/T_Login.h"
#include "core/TDadosGerais.h"

namespace {

// The palette is cached; the login's colour load is what brings it up to date.
class CoresDoLogin : public TestSupport::TBancoPadraoTeste {
protected:
    void SetUp() override
    {
        TestSupport::TBancoPadraoTeste::SetUp();
        TDadosGerais::INICIALIZAR();
        FAntes = CoresSistema();
    }
    void TearDown() override
    {
        CoresSistema() = FAntes;
        TPN_InterfaceFMX::RecarregarCores();
        TestSupport::TBancoPadraoTeste::TearDown();
    }
    TCoresSistema FAntes;
};

TEST_F(CoresDoLogin, EveryColourLoadRebuildsThePalette)
{
    TPN_InterfaceFMX::INICIALIZAR();
    CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    CoresSistema().CorDestaque = 0x00A06030;
    TPN_InterfaceFMX::RecarregarCores();
    CoresSistema().CorDestaque = 0x00102040;
    EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFF3060A0u) << "still the cached one";

    T_Login::CarregaCores(0);
    EXPECT_EQ(TPN_InterfaceFMX::GetCor(QStringLiteral("CorTitulo")), 0xFF402010u);
}

} // namespace
