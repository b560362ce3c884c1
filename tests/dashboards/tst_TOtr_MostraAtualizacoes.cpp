// The release notes of the running version: the version text and the page's address on the
// site that the installation names, and the once-per-version notice whose answers "Sim" and
// "Não" are kept for the workstation while "Lembrar Mais Tarde" asks again.

#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TOtr_Consulta.h"
#include "core/TDadosGerais.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "dashboards/home/TOtr_MostraAtualizacoes.h"
#include "support/TRespostasModais.h"

#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NotasDaVersao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool iniciado = (TestToolkit::Iniciar(), true);
        Q_UNUSED(iniciado);
    }

    void SetUp() override
    {
        TOtr_Consulta::CriaPesquisaIni();
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            FAbertos << pUrl.toString();
            return true;
        });
        TInstallSettings::Set(u"LINK_SITE_NORVIA"_s, u"https://site.exemplo.com.br/"_s);
    }

    void TearDown() override
    {
        TPN_Sistema::InstalarAbridor({});
        TInstallSettings::Remove(u"LINK_SITE_NORVIA"_s);
        EXPECT_EQ(FRespostas.Inesperados, 0);
    }

    // Answers the notice, when it shows, with the button of that name; FMostrou says whether it did.
    TModalResult Responder(const QString &pVersao, const char *pBotao)
    {
        const int antes = FMostrados;
        FRespostas.Adicionar([this, pBotao](QWidget &pJanela) {
            ++FMostrados;
            auto &dialogo = dynamic_cast<TfOtr_MostraAtualizacoes &>(pJanela);
            EXPECT_EQ(dialogo.size(), QSize(400, 74));
            EXPECT_EQ(dialogo.Lbl_Pergunta->text(), u"Deseja visualizar as alterações dessa nova versão? "_s);
            auto *botao = qobject_cast<QWidget *>(dialogo.FindComponent(QString::fromLatin1(pBotao)));
            ASSERT_TRUE(botao);
            QTest::mouseClick(botao, Qt::LeftButton);
        });
        const TModalResult resultado = TOtr_MostraAtualizacoes::ShowAtualizacoes(pVersao);
        FMostrou = FMostrados > antes;
        if (!FMostrou)
            FRespostas.Descartar();
        return resultado;
    }

    static QString Lembrado(const QString &pVersao)
    {
        return TOtr_Consulta::GetIniStr(u"MOSTRA_ATUALIZACOES"_s, pVersao, u"N"_s);
    }

    TestSupport::TRespostasModais FRespostas;
    QStringList FAbertos;
    int FMostrados = 0;
    bool FMostrou = false;
};

TEST_F(NotasDaVersao, VersionTextsAndTheirPages)
{
    struct TCaso {
        TVersaoSistema Versao;
        const char *Texto;
    };
    for (const TCaso &caso : {
             TCaso { { 3, 5, 12, 99 }, "3.05.12" },
             TCaso { { 3, 10, 12, 0 }, "3.10.12" },
             TCaso { { 2024, 11, 3, 7 }, "2024.11.03" },
             TCaso { { 3, 0, 0, 0 }, "3.00.00" },
         })
        EXPECT_EQ(TOtr_MostraAtualizacoes::GetVersaoAtual(caso.Versao), QString::fromLatin1(caso.Texto));
    EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(u"3.05.12"_s),
        u"https://site.exemplo.com.br/category/alteracoes-de-versoes/versao-3-05-12/"_s);
    EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(u"3.10.12"_s),
        u"https://site.exemplo.com.br/category/alteracoes-de-versoes/versao-3-10-12/"_s);
    EXPECT_EQ(TOtr_MostraAtualizacoes::GetUrlUtimaVersao(),
        TOtr_MostraAtualizacoes::GetUrlUtimaVersao(TOtr_MostraAtualizacoes::GetVersaoAtual()));
}

TEST_F(NotasDaVersao, YesOpensThePageAndIsNotAskedAgainForThatVersion)
{
    EXPECT_EQ(Responder(u"3.05.12"_s, "Btn_Sim"), mrYes);
    EXPECT_TRUE(FMostrou);
    EXPECT_EQ(FAbertos,
        QStringList { u"https://site.exemplo.com.br/category/alteracoes-de-versoes/versao-3-05-12/"_s });
    EXPECT_EQ(Lembrado(u"3.05.12"_s), u"S"_s);

    EXPECT_EQ(Responder(u"3.05.12"_s, "Btn_Sim"), mrNo);
    EXPECT_FALSE(FMostrou);
    EXPECT_EQ(FAbertos.size(), 1);

    // Another user of this workstation is not asked either; the next version is.
    TDadosGerais::getInstance().UsuarioAtual().ID = 77;
    EXPECT_EQ(Responder(u"3.05.12"_s, "Btn_Sim"), mrNo);
    EXPECT_FALSE(FMostrou);
    EXPECT_EQ(Responder(u"3.05.13"_s, "Btn_Nao"), mrNo);
    EXPECT_TRUE(FMostrou);
}

TEST_F(NotasDaVersao, NoIsRememberedWithoutOpeningAndLaterAsksAgain)
{
    EXPECT_EQ(Responder(u"4.01.01"_s, "Btn_Nao"), mrNo);
    EXPECT_TRUE(FMostrou);
    EXPECT_TRUE(FAbertos.isEmpty());
    EXPECT_EQ(Lembrado(u"4.01.01"_s), u"S"_s);
    Responder(u"4.01.01"_s, "Btn_Nao");
    EXPECT_FALSE(FMostrou);

    EXPECT_EQ(Responder(u"4.01.02"_s, "Btn_MaisTarde"), mrCancel);
    EXPECT_TRUE(FMostrou);
    EXPECT_EQ(Lembrado(u"4.01.02"_s), u"N"_s);
    EXPECT_EQ(Responder(u"4.01.02"_s, "Btn_MaisTarde"), mrCancel);
    EXPECT_TRUE(FMostrou) << "asked again";
    EXPECT_TRUE(FAbertos.isEmpty());
}

} // namespace
