#include "../ui_vcl/AmbienteToolkit.h"

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "shell/TfCfg_ConexaoLayoutDinamico.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ConexaoLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        TInstallSettings::Set(TfCfg_ConexaoLayoutDinamico::kChaveSenha, u"segredo"_s);
        FTela = std::make_unique<TfCfg_ConexaoLayoutDinamico>();
        FTela->show();
    }

    void TearDown() override
    {
        FTela.reset();
        TInstallSettings::Remove(TfCfg_ConexaoLayoutDinamico::kChaveSenha);
    }

    TPNEdit *Edit(const char *pNome) { return qobject_cast<TPNEdit *>(FTela->FindComponent(QLatin1String(pNome))); }

    QString MensagemAoContinuar()
    {
        try {
            FTela->Btn_ContinuarClick();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TfCfg_ConexaoLayoutDinamico> FTela;
};

TEST_F(ConexaoLayout, OpensWithTheLocalServerAndTheConfiguredAdministrator)
{
    EXPECT_EQ(Edit("Ed_Ip")->text(), u"localhost"_s);
    EXPECT_EQ(Edit("Ed_Usuario")->text(), u"sysdba"_s);
    EXPECT_EQ(Edit("Ed_Senha")->text(), u"segredo"_s);
    EXPECT_EQ(Edit("Ed_Senha")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Edit("Ed_Alias")->text(), QString());
}

TEST_F(ConexaoLayout, EveryFieldMustBeFilledInItsOrder)
{
    EXPECT_EQ(MensagemAoContinuar(), u"O Alias deve ser preenchido!"_s);
    Edit("Ed_Ip")->setText(u"   "_s);
    Edit("Ed_Alias")->setText(u"LAYOUTS"_s);
    EXPECT_EQ(MensagemAoContinuar(), u"O IP deve ser preenchido!"_s);
    Edit("Ed_Ip")->setText(u"10.0.0.5"_s);
    Edit("Ed_Usuario")->clear();
    EXPECT_EQ(MensagemAoContinuar(), u"O Usuário deve ser preenchido!"_s);
    Edit("Ed_Usuario")->setText(u"sysdba"_s);
    Edit("Ed_Senha")->setText(u" "_s);
    EXPECT_EQ(MensagemAoContinuar(), u"A Senha deve ser preenchido!"_s);
    EXPECT_TRUE(FTela->isVisible());
    EXPECT_NE(FTela->ModalResult(), mrOk);
}

TEST_F(ConexaoLayout, ConfirmedTextsReachTheCallerWithTheirBlanks)
{
    Edit("Ed_Ip")->setText(u" 10.0.0.5 "_s);
    Edit("Ed_Alias")->setText(u"LAYOUTS "_s);
    QTimer::singleShot(0, FTela.get(), [this] { FTela->Btn_ContinuarClick(); });
    EXPECT_EQ(FTela->ShowModal(), mrOk);
    EXPECT_EQ(FTela->FConexaoIP, u" 10.0.0.5 "_s);
    EXPECT_EQ(FTela->FConexaoAlias, u"LAYOUTS "_s);
    EXPECT_EQ(FTela->FConexaoUser, u"sysdba"_s);
    EXPECT_EQ(FTela->FConexaoSenha, u"segredo"_s);
}

TEST_F(ConexaoLayout, EscapeLeavesWithoutConfirming)
{
    Edit("Ed_Alias")->setText(u"LAYOUTS"_s);
    QTimer::singleShot(0, FTela.get(), [this] {
        quint16 tecla = TPNTeclado::VK_ESCAPE;
        FTela->FormKeyDown(FTela.get(), tecla, Qt::NoModifier);
    });
    EXPECT_NE(FTela->ShowModal(), mrOk);
    EXPECT_TRUE(FTela->FConexaoAlias.isEmpty());
    EXPECT_TRUE(FTela->FConexaoIP.isEmpty());
}

} // namespace
