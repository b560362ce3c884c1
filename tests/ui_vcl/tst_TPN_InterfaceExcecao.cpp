#include "ui_vcl/toolkit/TPN_Interface.h"

#include "AmbienteToolkit.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Versao.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

const QString kSeparador = QString(60, QLatin1Char('-'));

struct TPN_InterfaceExcecaoTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    TPN_InterfaceExcecaoTest()
    {
        TPN_Interface::SetRelatarEmDesenvolvimento(true);
        QFile::remove(ArquivoLog);
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TErrorReportSink::InstallExibicao([this](const std::exception &E, const QString &pClasse) {
            Relatos << ExceptionClassName(E) + QLatin1Char(':') + ExceptionMessage(E) + QLatin1Char(':')
                    + pClasse;
        });
    }
    ~TPN_InterfaceExcecaoTest() override
    {
        TErrorReportSink::InstallExibicao({});
        TPN_Interface::SetRelatarEmDesenvolvimento(false);
    }

    // The log's entries, each a list of its five lines.
    static QList<QStringList> Entradas()
    {
        QFile log(ArquivoLog);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(linhas.last().isEmpty()) << "every line ends in a line break";
        linhas.removeLast();
        QList<QStringList> entradas;
        for (int i = 0; i + 5 <= linhas.size(); i += 5)
            entradas << linhas.mid(i, 5);
        EXPECT_EQ(linhas.size() % 5, 0);
        return entradas;
    }

    TestToolkit::TDialogosGravados Gravados;
    QStringList Relatos;
};

TEST_F(TPN_InterfaceExcecaoTest, EveryClassIsShownAndAllButValidationErrorsAreLogged)
{
    for (const TSysTheme tipo : { TSysTheme::TSysTheme_Padrao, TSysTheme::TSysTheme_Dashboard2 }) {
        CoresSistema().Tipo = tipo;
        QFile::remove(ArquivoLog);
        Gravados.Dialogos.clear();
        TPN_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("Informe o nome!")));
        TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("Falha interna")));
        TPN_Interface::ExceptionShow(nullptr, TExceptionRecursoNaoDisponivel(QStringLiteral("Sem recurso")));
        TPN_Interface::ExceptionShow(nullptr, std::runtime_error("linha 1\nlinha 2"));

        EXPECT_EQ(Gravados.Dialogos,
            (QStringList { "Validação|Ocorreu um erro de validação|Informe o nome!",
                "Erro Interno:|Informe a Norvia Sistemas|Falha interna",
                "Erro Interno:|Informe a Norvia Sistemas - Recurso não disponivel!|Sem recurso",
                "Erro não identificado:|Ocorreu o seguinte erro: std::runtime_error|linha 1linha 2" }));
        const QList<QStringList> entradas = Entradas();
        ASSERT_EQ(entradas.size(), 3) << int(tipo);
        EXPECT_EQ(entradas[0][2], QStringLiteral("TExceptionErroInterno"));
        EXPECT_EQ(entradas[1][2], QStringLiteral("TExceptionRecursoNaoDisponivel"));
        EXPECT_EQ(entradas[2][2], QStringLiteral("std::runtime_error"));
    }
}

TEST_F(TPN_InterfaceExcecaoTest, LogEntryHasFiveLinesInUtf8)
{
    TPN_Interface::ExceptionSave(nullptr, TExceptionErroInterno(QStringLiteral("Não gravou")));
    {
        TPNMainForm principal;
        principal.SetCaption(QStringLiteral("Principal"));
        TPN_Interface::ExceptionSave(nullptr, EConvertError(QStringLiteral("x")));
        auto *tela = new TPNForm;
        tela->SetCaption(QStringLiteral("Cadastro de Tarefa"));
        tela->SetFormStyle(TFormStyle::fsMDIChild);
        tela->show();
        principal.MDIClient()->setActiveSubWindow(tela->MdiSubWindow());
        TPN_Interface::ExceptionSave(nullptr, EConvertError(QStringLiteral("y")));
    }

    const QList<QStringList> entradas = Entradas();
    ASSERT_EQ(entradas.size(), 3);
    EXPECT_EQ(entradas[0][0], QStringLiteral("Janela Indisponível"));
    EXPECT_EQ(entradas[1][0], QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(entradas[2][0], QStringLiteral("CADASTRO DE TAREFA"));
    const QRegularExpression dataHora(
        QStringLiteral(R"(^Data/Hora: \d\d/\d\d/\d{4} \d{1,2}:\d\d:\d\d - \S*$)"));
    for (const QStringList &entrada : entradas) {
        EXPECT_TRUE(dataHora.match(entrada[1]).hasMatch()) << entrada[1].toStdString();
        EXPECT_EQ(entrada[4], kSeparador);
    }
    EXPECT_EQ(entradas[0][3], QStringLiteral("Não gravou"));

    QFile log(ArquivoLog);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    EXPECT_TRUE(bytes.startsWith("Janela Indispon\xC3\xADvel\r\n")) << bytes.left(24).toHex().toStdString();
}

TEST_F(TPN_InterfaceExcecaoTest, SilentAbortIsNeitherShownNorLoggedNorReported)
{
    TPN_Interface::ExceptionShow(nullptr, EAbort(QStringLiteral("fim")));
    TPN_Interface::ExceptionSave(nullptr, EAbort(QStringLiteral("fim")));
    EXPECT_TRUE(Gravados.Dialogos.isEmpty());
    EXPECT_TRUE(Entradas().isEmpty());
    EXPECT_TRUE(Relatos.isEmpty());
}

TEST_F(TPN_InterfaceExcecaoTest, ReportsAllButTheBusinessMessages)
{
    TPN_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("v")));
    TPN_Interface::ExceptionShow(nullptr, TExceptionPDVMsg(QStringLiteral("p")));
    TPN_Interface::ExceptionShow(nullptr, TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("s")));
    TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("i")));
    TPN_Interface::SendException(EConvertError(QStringLiteral("c")), QStringLiteral("TAlgumaThread"));
    EXPECT_EQ(Relatos, (QStringList { "TExceptionErroInterno:i:", "EConvertError:c:TAlgumaThread" }));
}

TEST_F(TPN_InterfaceExcecaoTest, DevelopmentBuildShowsAndLogsButReportsNothing)
{
    ASSERT_EQ(TPN_Versao::GetCurrentVersion().MajorVersion, 2099);
    TPN_Interface::SetRelatarEmDesenvolvimento(false);
    TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("i")));
    EXPECT_EQ(Gravados.Dialogos.size(), 1);
    EXPECT_EQ(Entradas().size(), 1);
    EXPECT_TRUE(Relatos.isEmpty());
}

// An exception raised while another one is on screen is not shown, but it is not lost either.
TEST_F(TPN_InterfaceExcecaoTest, ExceptionDuringTheDisplayIsLoggedAndReported)
{
    Gravados.AoExibir = [] {
        TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
        TPN_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("terceira")));
    };
    TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    Gravados.AoExibir = nullptr;

    EXPECT_EQ(Gravados.Dialogos.size(), 1);
    const QList<QStringList> entradas = Entradas();
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0][3], QStringLiteral("segunda"));
    EXPECT_EQ(entradas[1][3], QStringLiteral("primeira"));
    EXPECT_EQ(Relatos, (QStringList { "TExceptionErroInterno:primeira:", "TExceptionErroInterno:segunda:" }));

    TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("depois")));
    EXPECT_EQ(Gravados.Dialogos.size(), 2) << "the display is free again";
}

TEST_F(TPN_InterfaceExcecaoTest, LogFailureLeavesTheDisplayUsable)
{
    const QString arquivo = ArquivoLog;
    ArquivoLog = PastaBase + QStringLiteral("sem-pasta/norvia.log");
    EXPECT_THROW(
        TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("x"))), EFOpenError);
    ArquivoLog = arquivo;
    EXPECT_EQ(Gravados.Dialogos.size(), 1) << "shown before the log failed";
    TPN_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("y")));
    EXPECT_EQ(Gravados.Dialogos.size(), 2);
    EXPECT_EQ(Entradas().size(), 1);
}

// A worker hands its report to the main thread and goes on, even while the main thread waits for it.
TEST_F(TPN_InterfaceExcecaoTest, WorkerReportIsPostedWithoutBlockingTheWorker)
{
    std::thread trabalhador([] {
        TPN_Interface::SendException(
            TExceptionErroInterno(QStringLiteral("no trabalhador")), QStringLiteral("TTrabalho"));
    });
    trabalhador.join();
    EXPECT_TRUE(Relatos.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Relatos.isEmpty(); }));
    EXPECT_EQ(Relatos, QStringList { "TExceptionErroInterno:no trabalhador:TTrabalho" });
}

// A grid whose own code fails as the toolkit adds its menu to it.
class TGradeQueRecusaMenu : public TPNGrid {
public:
    using TPNGrid::TPNGrid;

protected:
    void actionEvent(QActionEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::ActionAdded)
            throw Exception(QStringLiteral("A grade recusou o menu."));
        TPNGrid::actionEvent(pEvento);
    }
};

// The box names each failing component as the person sees it, by the label of its form row or,
// without one, by the screen it is on; its object and class names reach only the log, and the
// set-up goes on to the next component.
TEST_F(TPN_InterfaceExcecaoTest, AComponentThatFailsItsSetUpIsToldByWhatThePersonSeesAndLoggedByClass)
{
    TPNForm tela;
    tela.SetCaption(QStringLiteral("Cadastro de Equipe"));
    auto *membros = tela.Criar<TGradeQueRecusaMenu>(QStringLiteral("DBGrd_Membros"));
    auto *consulta = tela.Criar<TGradeQueRecusaMenu>(QStringLiteral("DBGrd_Consulta"));
    auto *linhas = new QFormLayout(&tela);
    linhas->addRow(QStringLiteral("&Membros:"), membros);
    linhas->addRow(consulta);
    TPN_Interface::SetupInterface(&tela);

    const QString depois = QStringLiteral("A grade recusou o menu.\nA tela pode ser usada; se o problema "
                                          "continuar, informe o suporte da Norvia "
                                          "Sistemas.");
    EXPECT_EQ(Gravados.Dialogos,
        (QStringList {
            QStringLiteral("Não foi possível preparar \"Membros\" da tela \"Cadastro de Equipe\": ") + depois,
            QStringLiteral("Não foi possível preparar um dos itens da tela \"Cadastro de Equipe\": ")
                + depois }));
    for (const QString &caixa : std::as_const(Gravados.Dialogos))
        for (const char *tecnico : { "DBGrd_", "TPNGrid", "TGradeQueRecusaMenu", "Exception" })
            EXPECT_FALSE(caixa.contains(QLatin1String(tecnico))) << caixa.toStdString();
    const QList<QStringList> entradas = Entradas();
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(
        entradas[0][3], QStringLiteral("DBGrd_Membros : TPNGrid Erro:Exception: A grade recusou o menu."));
    EXPECT_EQ(
        entradas[1][3], QStringLiteral("DBGrd_Consulta : TPNGrid Erro:Exception: A grade recusou o menu."));
    EXPECT_TRUE(membros->OnKeyDown && consulta->OnKeyDown) << "the set-up reached both grids";
}

} // namespace
