#include "app/TCaldrixApplication.h"

#include "../ui_vcl/AmbienteToolkit.h"
#include "access/TPN_Mensagem.h"
#include "access/Tf_Progress.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "core/T_Download.h"
#include "data/TPlanilha.h"
#include "support/TRespostasModais.h"
#include "support/TServidorHttpLocal.h"
#include "widgets/TPNControles.h"

#include "widgets/TPNForm.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <thread>

namespace {

class TCaldrixApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao; }

    TestToolkit::TDialogosGravados Gravados;
};

TEST_F(TCaldrixApplicationTest, AnExceptionLeavingAnEventHandlerIsShownAndCountsAsHandled)
{
    QObject receptor;
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(
        &receptor, []() -> bool { throw TExceptionErroInterno(QStringLiteral("Falha no clique")); }));
    EXPECT_EQ(Gravados.Dialogos, (QStringList { "Erro Interno:|Informe a Norvia Sistemas|Falha no clique" }));
    EXPECT_TRUE(QFile::exists(PastaBase + QStringLiteral("norvia.log")));

    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, []() -> bool { throw 42; }));
    EXPECT_EQ(Gravados.Dialogos.size(), 2) << "a foreign throw is shown too";
}

TEST_F(TCaldrixApplicationTest, ADeliveryWithoutExceptionKeepsItsAnswer)
{
    QObject receptor;
    EXPECT_FALSE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return false; }));
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return true; }));
    EXPECT_TRUE(Gravados.Dialogos.isEmpty());
}

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

void Gravar(const QString &pArquivo, const QByteArray &pConteudo)
{
    QFile arquivo(pArquivo);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(pConteudo);
}

// The downloads' question and window as the program installs them, shown for real.
struct TDownloadInstalado {
    TDownloadInstalado()
    {
        TPN_Mensagem::InstalarExibicao({});
        TCaldrixApplication::InstalarAvisos();
    }
    ~TDownloadInstalado()
    {
        T_Download::InstalarConfirmacao({});
        T_Download::InstalarJanelaProgresso({});
    }
};

TEST_F(TCaldrixApplicationTest, ADownloadOntoAnExistingFileAsksAndNoKeepsTheOldFile)
{
    const struct {
        const char *Botao;
        bool Baixou;
        QByteArray Resultado;
    } casos[] = { { "Btn_Nao", false, "antigo" }, { "Btn_Sim", true, "novo" } };
    TDownloadInstalado instalado;
    QTemporaryDir dir;
    for (const auto &caso : casos) {
        TestSupport::TServidorHttpLocal servidor({ { "/novo", TestSupport::TServidorHttpLocal::Ok("novo") } },
            QByteArray(caso.Botao) == "Btn_Sim" ? 1 : 0);
        const QString destino = dir.filePath(QString::fromLatin1(caso.Botao));
        Gravar(destino, "antigo");
        QStringList perguntas;
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([&](QWidget &pJanela) {
            for (const QLabel *rotulo : pJanela.findChildren<QLabel *>())
                perguntas << rotulo->text();
            QTest::mouseClick(
                pJanela.findChild<TPNButton *>(QString::fromLatin1(caso.Botao)), Qt::LeftButton);
        });
        T_Download download;
        EXPECT_EQ(download.DownloadFile(servidor.Url("/novo"), destino, false, "Baixando Arquivo!", true),
            caso.Baixou)
            << caso.Botao;
        EXPECT_TRUE(respostas.Esgotadas()) << caso.Botao;
        EXPECT_EQ(respostas.Inesperados, 0) << caso.Botao;
        EXPECT_TRUE(perguntas.contains(QString::fromUtf8("Esse arquivo já existe, deseja substitui-lo?")))
            << caso.Botao << ' ' << perguntas.join('|').toStdString();
        EXPECT_EQ(Conteudo(destino), caso.Resultado) << caso.Botao;
    }
}

// What a spreadsheet export could not write as it was reaches the person as the program's notice,
// also when a worker wrote the sheet: the main thread shows it.
TEST_F(TCaldrixApplicationTest, ASpreadsheetThatCouldNotHoldATextTellsThePerson)
{
    TCaldrixApplication::InstalarAvisos();
    const auto desinstalar = qScopeGuard([] { TPlanilha::InstalarAviso({}); });
    QTemporaryDir dir;
    const auto exportar = [&](const QString &pNome) {
        TPlanilha planilha(dir.filePath(pNome), QStringLiteral("Notas"));
        planilha.Escrever(0, 0, { QString(40000, QLatin1Char('x')) });
        planilha.Fechar();
    };
    exportar(QStringLiteral("aqui.xlsx"));
    ASSERT_EQ(Gravados.Dialogos.size(), 1);
    EXPECT_TRUE(Gravados.Dialogos[0].contains(QStringLiteral("1 texto passou de 32.767 caracteres")))
        << Gravados.Dialogos[0].toStdString();

    std::thread trabalhador([&] { exportar(QStringLiteral("trabalhador.xlsx")); });
    trabalhador.join();
    EXPECT_EQ(Gravados.Dialogos.size(), 1) << "not shown by the worker";
    QCoreApplication::processEvents();
    EXPECT_EQ(Gravados.Dialogos.size(), 2);
}

// Seen when the window closes: the message it showed last and whether it offered cancelling.
class TVigiaProgresso : public QObject {
public:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::Hide)
            if (auto *janela = dynamic_cast<TFormProgress *>(pObjeto)) {
                Mensagens << janela->Mensagem();
                Cancelaveis << janela->ButtonCancelar();
                Janelas << static_cast<QWidget *>(pObjeto);
            }
        return false;
    }
    QStringList Mensagens;
    QList<bool> Cancelaveis;
    QList<QPointer<QWidget>> Janelas;
};

TEST_F(TCaldrixApplicationTest, ADownloadWithProgressShowsTheWindowUntilItEnds)
{
    TDownloadInstalado instalado;
    TestSupport::TServidorHttpLocal servidor(
        { { "/arquivo", TestSupport::TServidorHttpLocal::Ok(QByteArray(300000, 'x')) } }, 1);
    QTemporaryDir dir;
    TVigiaProgresso vigia;
    qApp->installEventFilter(&vigia);
    T_Download download;
    EXPECT_TRUE(
        download.DownloadFile(servidor.Url("/arquivo"), dir.filePath("a"), true, "Baixando Arquivo!", false));
    qApp->removeEventFilter(&vigia);
    ASSERT_EQ(vigia.Mensagens, QStringList { "Baixando Arquivo!" });
    EXPECT_EQ(vigia.Cancelaveis, QList<bool> { false });
    EXPECT_TRUE(vigia.Janelas.first().isNull()) << "the window is freed with the download";
    EXPECT_FALSE(download.FProgress);
}

// Every window shows the program's own icon, not Qt's default, down to the small task-bar size.
TEST_F(TCaldrixApplicationTest, EveryWindowShowsTheProgramsOwnIcon)
{
    TCaldrixApplication::InstalarIcone();
    const QIcon icone = QApplication::windowIcon();
    ASSERT_FALSE(icone.isNull());
    for (const int lado : { 16, 32, 256 })
        EXPECT_EQ(icone.pixmap(lado, lado).size(), QSize(lado, lado)) << lado;
    // Not an empty square: the mark stands out from its ground.
    const QImage grande = icone.pixmap(256, 256).toImage();
    EXPECT_NE(grande.pixelColor(128, 128), grande.pixelColor(128, 77));
    grande.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("IconePrograma.png")));

    TPNForm tela;
    tela.show();
    EXPECT_EQ(tela.windowIcon().cacheKey(), icone.cacheKey());
    TPNForm dialogo(&tela);
    dialogo.setWindowFlag(Qt::Dialog);
    dialogo.show();
    EXPECT_EQ(dialogo.windowIcon().cacheKey(), icone.cacheKey());
}

// Once the program set its language, Qt's own calendars and file dialogs speak Brazilian
// Portuguese, weeks start on Sunday and numbers are written the Brazilian way.
TEST_F(TCaldrixApplicationTest, CalendarsFileDialogsAndNumbersAreBrazilianPortuguese)
{
    TCaldrixApplication::InstalarIdioma();
    EXPECT_EQ(QLocale().toString(3542.0, 'f', 1), QStringLiteral("3.542,0"));

    QCalendarWidget calendario;
    calendario.setCurrentPage(2026, 12);
    calendario.show();
    EXPECT_EQ(calendario.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text(),
        QStringLiteral("dezembro"));
    const QAbstractItemModel *dias
        = calendario.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"))->model();
    EXPECT_EQ(dias->index(0, 1).data().toString(), QStringLiteral("dom."))
        << "the week starts on Sunday, named in Portuguese";

    QFileDialog dialogo(nullptr, QStringLiteral("Salvar"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    QStringList botoes;
    for (const QAbstractButton *botao : dialogo.findChild<QDialogButtonBox *>()->buttons())
        botoes << botao->text().remove(QLatin1Char('&'));
    botoes.sort();
    EXPECT_EQ(botoes, QStringList({ QStringLiteral("Cancelar"), QStringLiteral("Salvar") }));
    EXPECT_NE(dialogo.labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
}

} // namespace
