// What a person meets on every screen of the real main window, on the demonstration database:
// the notice, validation and confirmation dialogs and an F5 lookup open centred on the main
// window, and the lookup ("Consulta de Funções" from the job field of "Painel de Avisos")
// shows its first rows at once, its list filling the dialog.

#include "DemonstracaoTeste.h"

#include "../support/TRespostasModais.h"

#include "core/TExceptions.h"
#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"
#include "services/TfOtr_PainelAviso.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How far from the main window's centre a dialog may stand: a dialog settles its size by a few
// pixels after it is placed, while the fault this catches puts it hundreds of pixels away.
constexpr int kFolga = 8;

class DialogosDemonstracao : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        Entrar(u"ADMIN"_s);
        // Off the screen's centre, so that centred on the screen and on the window differ, and as
        // tall as the screen, so that the lookup fits centred.
        const QRect tela = FMain->screen()->availableGeometry();
        FMain->setGeometry(tela.left(), tela.top(), tela.width() * 9 / 10, tela.height());
        // The dialogs show as they do for a person.
        TPN_Mensagem::InstalarExibicao({});
    }

    // Where pJanela showed, against the main window's centre.
    void Registrar(QWidget &pJanela)
    {
        Titulos << pJanela.windowTitle();
        Desvios << pJanela.frameGeometry().center() - FMain->frameGeometry().center();
    }

    TestSupport::TRespostasModais FRespostas;
    QStringList Titulos;
    QList<QPoint> Desvios;
};

TEST_F(DialogosDemonstracao, NoticesValidationsAndConfirmationsShowCentredOnTheMainWindow)
{
    for (int i = 0; i < 3; ++i)
        FRespostas.Adicionar([this](QWidget &pJanela) {
            Registrar(pJanela);
            pJanela.close();
        });
    TPN_Mensagem::Aviso(u"O cadastro foi gravado."_s);
    TPN_Interface::ExceptionShow(FMain.get(), TExceptionValidacao(u"Informe a descrição."_s));
    TPN_Mensagem::Confirmacao(u"Deseja continuar?"_s);

    ASSERT_EQ(Desvios.size(), 3) << Titulos.join(u' ').toStdString();
    for (qsizetype i = 0; i < Desvios.size(); ++i)
        EXPECT_LE(Desvios[i].manhattanLength(), kFolga) << Titulos[i].toStdString() << " at " << Desvios[i].x() << ","
                                                   << Desvios[i].y();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogosDemonstracao, F5OnAFieldOpensTheLookupCentredWithItsFirstRowsFillingTheDialog)
{
    QAction *entrada = BarraDeMenu()->findChild<QAction *>(u"Mn_OtrPainelAviso"_s);
    ASSERT_TRUE(entrada);
    entrada->trigger();
    ASSERT_TRUE(fOtr_PainelAviso);
    TPNButtonEdit *funcao = fOtr_PainelAviso->BtnEd_Funcao;
    FMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FMain.get()));
    funcao->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), funcao)
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
    int linhas = -1;
    int visiveis = 0;
    FRespostas.Adicionar([&](QWidget &pJanela) {
        Registrar(pJanela);
        auto &consulta = dynamic_cast<TfCns_Generica &>(pJanela);
        QTableView *grade = consulta.Grid();
        linhas = grade->model()->rowCount();
        // The rows a person sees: every row whose top lies inside the list's viewport.
        for (int linha = 0; linha < linhas && grade->rowViewportPosition(linha) < grade->viewport()->height();
             ++linha)
            ++visiveis;
        EXPECT_GT(grade->height(), consulta.height() / 2) << "the list fills the dialog";
        QTest::keyClick(&consulta, Qt::Key_Escape);
    });
    QTest::keyClick(funcao, Qt::Key_F5);

    ASSERT_EQ(Titulos.size(), 1);
    EXPECT_GT(linhas, 0) << "the first rows show as the lookup opens";
    EXPECT_EQ(visiveis, linhas) << "the demonstration's few job functions all in view";
    EXPECT_LE(Desvios.first().manhattanLength(), kFolga) << Desvios.first().x() << "," << Desvios.first().y();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
