// The home panels' serial queue with test data objects on a real database: runs one at a time
// in queue order, appending during a run, a failed run that keeps the rows shown and lets the
// next one start, one object queued twice (the second run waits until the first one's rows are
// copied), the guard against running on the main thread, and objects freed while queued or
// while their run is in progress.

#include "tst_DashboardTeste.h"

#include "core/TPN_Geral.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QDeadlineTimer>
#include <QTest>

#include <thread>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

// What the runs did, kept apart from the objects, which may be gone.
struct TDiario {
    QMutex Trava;
    QStringList Inicios;

    void Iniciar(const QString &pNome)
    {
        QMutexLocker trava(&Trava);
        Inicios << pNome;
    }
    QStringList Lista()
    {
        QMutexLocker trava(&Trava);
        return Inicios;
    }
};

// Lists the users; on the worker it notes its start, may wait at a gate, and may fail.
class TItemTeste final : public TOtr_AtualizacaoItem {
public:
    TItemTeste(const QString &pNome, TDiario &pDiario)
        : FNome(pNome)
        , FDiario(pDiario)
    {
        AfterConstruction();
        FEventoAtualizaInterface = [this] { ++Entregas; };
    }
    ~TItemTeste() override { Retirar(); }

    QString RetornaSQL() override
    {
        if (TPN_Geral::IsMainThread())
            return u"select ID, NOME from SYS_USUARIO order by ID"_s;
        FDiario.Iniciar(FNome);
        if (TPortao *portao = Portao)
            portao->Esperar();
        return Falhar ? u"select ID, NOME from TABELA_QUE_NAO_EXISTE"_s
                      : u"select ID, NOME from SYS_USUARIO order by ID"_s;
    }

    int Linhas() const { return DataSet()->RecordCount(); }

    std::atomic<TPortao *> Portao { nullptr };
    std::atomic<bool> Falhar { false };
    int Entregas = 0;

private:
    QString FNome;
    TDiario &FDiario;
};

QStringList &Avisos()
{
    static QStringList avisos;
    return avisos;
}

void GuardarAvisos(QtMsgType pTipo, const QMessageLogContext &, const QString &pTexto)
{
    if (pTipo == QtWarningMsg)
        Avisos() << pTexto;
}

class FilaSerial : public TDashboardTeste {
protected:
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        Avisos().clear();
        FManipulador = qInstallMessageHandler(GuardarAvisos);
    }

    void TearDown() override
    {
        for (auto &portao : FPortoes)
            portao->Abrir();
        EXPECT_TRUE(Ociosa());
        FItens.clear();
        qInstallMessageHandler(FManipulador);
        TDashboardTeste::TearDown();
    }

    TItemTeste *Item(const QString &pNome)
    {
        FItens.push_back(std::make_unique<TItemTeste>(pNome, FDiario));
        return FItens.back().get();
    }

    TPortao *Portao()
    {
        FPortoes.push_back(std::make_unique<TPortao>());
        return FPortoes.back().get();
    }

    static TFilaSerial &Fila() { return TOtr_AtualizacaoMeuSistemaBackground::getInstance()->FilaSerial(); }

    // The queue drained and every handed-over step done.
    static bool Ociosa()
    {
        return QTest::qWaitFor(
            [] {
                QCoreApplication::processEvents();
                return !Fila().Executando() && Fila().Pendentes() == 0;
            },
            20000);
    }

    bool Iniciou(int pRuns)
    {
        return QTest::qWaitFor([&] { return FDiario.Lista().size() >= pRuns; }, 20000);
    }

    // Waits on the worker alone: the main thread handles no event meanwhile.
    static bool SemEventos(const std::function<bool()> &pCondicao)
    {
        const QDeadlineTimer prazo(20000);
        while (!pCondicao())
            if (prazo.hasExpired())
                return false;
            else
                std::this_thread::yield();
        return true;
    }

    TDiario FDiario;
    std::vector<std::unique_ptr<TItemTeste>> FItens;
    std::vector<std::unique_ptr<TPortao>> FPortoes;
    QtMessageHandler FManipulador = nullptr;
};

TEST_F(FilaSerial, ThreeObjectsRunInQueueOrderOneAtATimeAndQueuingDuringARunOnlyAppends)
{
    TItemTeste *a = Item(u"A"_s);
    TItemTeste *b = Item(u"B"_s);
    TItemTeste *c = Item(u"C"_s);
    TPortao *portao = Portao();
    a->Portao = portao;
    a->Atualizar();
    ASSERT_TRUE(Iniciou(1));
    b->Atualizar();
    c->Atualizar();
    // A holds the queue: B and C wait behind it and nothing else started.
    EXPECT_TRUE(Fila().Executando());
    EXPECT_EQ(Fila().Pendentes(), 2);
    EXPECT_EQ(FDiario.Lista(), QStringList { u"A"_s });
    EXPECT_EQ(b->Linhas(), 0);
    portao->Abrir();
    ASSERT_TRUE(Ociosa());
    EXPECT_EQ(FDiario.Lista(), (QStringList { u"A"_s, u"B"_s, u"C"_s }));
    for (TItemTeste *item : { a, b, c }) {
        EXPECT_EQ(item->Linhas(), 2);
        EXPECT_EQ(item->Entregas, 1);
        EXPECT_EQ(item->Campo(u"NOME"_s)->AsString(), u"PROGRAMADOR"_s) << "on the first row";
    }
}

TEST_F(FilaSerial, FailedRunKeepsTheRowsShownIsLoggedAndTheNextRunStarts)
{
    TItemTeste *a = Item(u"A"_s);
    TItemTeste *b = Item(u"B"_s);
    a->Atualizar();
    ASSERT_TRUE(Ociosa());
    ASSERT_EQ(a->Linhas(), 2);
    Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'NOVO', 0, 0)"_s);
    a->Falhar = true;
    a->Atualizar();
    b->Atualizar();
    ASSERT_TRUE(Ociosa());
    EXPECT_EQ(FDiario.Lista(), (QStringList { u"A"_s, u"A"_s, u"B"_s }));
    EXPECT_EQ(a->Linhas(), 2);
    EXPECT_EQ(a->Entregas, 1);
    EXPECT_EQ(b->Linhas(), 3);
    EXPECT_TRUE(Avisos().join(u'|').contains(u"TABELA_QUE_NAO_EXISTE"_s))
        << Avisos().join(u'|').toStdString();
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << "nothing is shown to the user";
}

TEST_F(FilaSerial, ObjectQueuedTwiceRunsTwiceAndItsSecondRunWaitsForTheFirstCopy)
{
    TItemTeste *a = Item(u"A"_s);
    TPortao *portao = Portao();
    a->Portao = portao;
    a->Atualizar();
    a->Atualizar();
    ASSERT_TRUE(Iniciou(1));
    portao->Abrir();
    // The first run ends; its rows wait for this thread, so the second run may not start.
    ASSERT_TRUE(SemEventos([] { return !Fila().Executando(); }));
    EXPECT_EQ(Fila().Pendentes(), 1);
    EXPECT_EQ(FDiario.Lista().size(), 1);
    ASSERT_TRUE(Ociosa());
    EXPECT_EQ(FDiario.Lista(), (QStringList { u"A"_s, u"A"_s }));
    EXPECT_EQ(a->Entregas, 2);
    EXPECT_EQ(a->Linhas(), 2);
}

TEST_F(FilaSerial, RunCalledOnTheMainThreadRaises)
{
    TItemTeste *a = Item(u"A"_s);
    try {
        a->AtualizarBackGround();
        FAIL() << "the run went on on the main thread";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(ExceptionMessage(E), u"Atualização não deve ser rodado no processo princial!"_s);
    }
    EXPECT_TRUE(FDiario.Lista().isEmpty());
}

TEST_F(FilaSerial, ObjectFreedWhileQueuedIsSkippedAndOneFreedWhileRunningIsNotTouchedAfterwards)
{
    TItemTeste *a = Item(u"A"_s);
    TPortao *portao = Portao();
    a->Portao = portao;
    auto b = std::make_unique<TItemTeste>(u"B"_s, FDiario);
    TItemTeste *c = Item(u"C"_s);
    a->Atualizar();
    ASSERT_TRUE(Iniciou(1));
    b->Atualizar();
    c->Atualizar();
    b.reset();
    portao->Abrir();
    ASSERT_TRUE(Ociosa());
    EXPECT_EQ(FDiario.Lista(), (QStringList { u"A"_s, u"C"_s }));
    EXPECT_EQ(c->Linhas(), 2);

    // Freed during its run: the destructor waits for the run, and the rows it loaded are
    // never handed to the freed object.
    auto d = std::make_unique<TItemTeste>(u"D"_s, FDiario);
    TPortao *outro = Portao();
    d->Portao = outro;
    d->Atualizar();
    ASSERT_TRUE(Iniciou(3));
    std::thread abridor([outro] { outro->Abrir(); });
    d.reset();
    abridor.join();
    ASSERT_TRUE(Ociosa());
    EXPECT_EQ(FDiario.Lista().size(), 3);
}

} // namespace
