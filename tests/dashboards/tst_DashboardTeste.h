#pragma once
// The dashboard tests' ground: a fresh database with a programmer (id 1) and a tester (id 2),
// the programmer logged in on the default connection, the configuration registry, Brazilian
// formats and every message dialog recorded; and a test card whose computation can be held,
// counted, and made to fail.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Sistema.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLayout>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace TestDashboard {

using TestSupport::ConectarTeste;
using TestSupport::TestDatabase;
using TestSupport::TObservador;

// Holds the loaders' threads until as many have arrived as expected (or 20 s went by, which
// only a loader that runs its lists one after the other would need).
class TEncontro {
public:
    explicit TEncontro(int pEsperados)
        : FEsperados(pEsperados)
    {
    }

    // True when all arrived while this one waited.
    bool Chegar()
    {
        QMutexLocker trava(&FTrava);
        ++FChegaram;
        FSinal.wakeAll();
        const QDeadlineTimer prazo(20000);
        while (FChegaram < FEsperados)
            if (!FSinal.wait(&FTrava, prazo))
                return false;
        return true;
    }

private:
    QMutex FTrava;
    QWaitCondition FSinal;
    int FEsperados;
    int FChegaram = 0;
};

// A gate the test opens when it has seen the cards loading.
class TPortao {
public:
    void Esperar()
    {
        QMutexLocker trava(&FTrava);
        while (!FAberto)
            FSinal.wait(&FTrava, QDeadlineTimer(20000));
    }
    void Abrir()
    {
        QMutexLocker trava(&FTrava);
        FAberto = true;
        FSinal.wakeAll();
    }

private:
    QMutex FTrava;
    QWaitCondition FSinal;
    bool FAberto = false;
};

template <class TBaseCard> class TCardTesteBase : public TBaseCard {
public:
    explicit TCardTesteBase(TDashboardItem pTipo, QWidget *AOwner = nullptr, const QString &pInfo = QString())
        : TBaseCard(AOwner)
        , FTipoTeste(pTipo)
    {
        this->FInfo = pInfo;
        FConteudo = new TPNLabel(this->Pnl_Conteudo);
        FConteudo->setObjectName(QStringLiteral("Lbl_Valor"));
        this->Pnl_Conteudo->layout()->addWidget(FConteudo);
        this->Montar();
    }

    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo,
        const QString &pPeriodo, int pEmpresa) override
    {
        ThreadCarga = QThread::currentThread();
        this->CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
            ++Calculos;
            this->EmLeitura(pTransaction, [&] {
                std::unique_ptr<TAbsQuery> consulta(pTransaction->GetNewAbsQuery());
                consulta->SQL().SetText(QStringLiteral("select current_connection ID from RDB$DATABASE"));
                consulta->Open();
                Conexao = consulta->FieldByName(QStringLiteral("ID")).AsInteger();
                consulta->Close();
            });
            if (Encontro)
                JuntoComOutros = Encontro->Chegar();
            if (Portao)
                Portao->Esperar();
            if (!FalhaCalculo.isEmpty())
                throw TExceptionValidacao(FalhaCalculo);
            this->NovosDados()["VALOR"] = Valor.toStdString();
        });
    }

    void onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo) override
    {
        ThreadConclusao = QThread::currentThread();
        if (!FalhaConclusao.isEmpty())
            throw TExceptionValidacao(FalhaConclusao);
        const auto &dados = this->FMetaData["DADOS"];
        FConteudo->setText(QString::fromStdString(dados.value("VALOR", std::string())));
    }

    QString Texto() const { return FConteudo->text(); }

    std::atomic<int> Calculos { 0 };
    std::atomic<int> Conexao { 0 };
    std::atomic<bool> JuntoComOutros { false };
    std::atomic<QThread *> ThreadCarga { nullptr };
    std::atomic<QThread *> ThreadConclusao { nullptr };
    TEncontro *Encontro = nullptr;
    TPortao *Portao = nullptr;
    QString Valor = QStringLiteral("calculado");
    QString FalhaCalculo;
    QString FalhaConclusao;

protected:
    void onSetup() override { this->FTipo = FTipoTeste; }

private:
    TDashboardItem FTipoTeste;
    TPNLabel *FConteudo;
};

using TCardTeste = TCardTesteBase<TFrm_ItemDashboardFMX>;
using TCardUsuarioTeste = TCardTesteBase<TFrm_ItemDashboardUsuarioFMX>;

class TDashboardTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool iniciado = [] {
            TestToolkit::Iniciar();
            TSysCfgGlobals::INICIALIZAR();
            TPN_Sistema::SetFormatSettingPtBR();
            return true;
        }();
        Q_UNUSED(iniciado);
    }

    void SetUp() override
    {
        FCaminho = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        Executar(QStringLiteral(
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'PROGRAMADOR', 0, 0)"));
        Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'TESTADOR', 0, 0)"));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        // The default connection outlives the test's database: nothing remembered of the last one.
        TBaseDadosPadrao::BD()->CacheInvalidate(QString());
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = 1;
        logado.Nome = QStringLiteral("PROGRAMADOR");
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
    }

    void TearDown() override
    {
        FDialogos.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    int Linhas(const QString &pCondicao = QStringLiteral("1 = 1"))
    {
        return Valor(QStringLiteral("select count(*) from CACHE_DASHBOARD where ") + pCondicao).AsInteger();
    }

#ifdef CALDRIX_SCHEMA_DIR
    // The statements pAntes, then the schema script pArquivo twice, on the test's database with
    // the default connection closed meanwhile and opened again after.
    void AplicarDuasVezes(const QString &pArquivo, const QStringList &pAntes)
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        for (const QString &sql : pAntes)
            Executar(sql);
        {
            auto anexo = TestDatabase::Connect(FCaminho);
            const QString script = QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(pArquivo);
            TDbSchema::ApplyFile(*anexo, script);
            TDbSchema::ApplyFile(*anexo, script);
        }
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }
#endif

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
};

// Cards loaded by the test itself, on a connection of their own in read mode as the loader's.
class TCargaDireta : public TDashboardTeste {
protected:
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        ASSERT_TRUE(ConectarTeste(FBase, FCaminho));
        FTransacao.reset(FBase.GetNewAbsTransaction());
        FTransacao->AddReadOnly();
        FQuery.reset(FTransacao->GetNewAbsQuery());
    }

    void TearDown() override
    {
        FQuery.reset();
        FTransacao->Release();
        FTransacao.reset();
        FBase.Desconectar(true);
        TDashboardTeste::TearDown();
    }

    // Versions 1 to 3 named pPrefixo + their number: 1 released 60 days ago, 2 released 30 days
    // ago, 3 not yet released.
    void TresVersoes(const QString &pPrefixo)
    {
        for (int v = 1; v <= 3; ++v)
            Executar(QStringLiteral("insert into VERSAO (ID, DESCRICAO) values (%1, '%2%1')")
                         .arg(v)
                         .arg(pPrefixo));
        Executar(QStringLiteral("insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values "
                                "(1, 1, 2, DATEADD(-60 DAY TO CURRENT_TIMESTAMP))"));
        Executar(QStringLiteral("insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values "
                                "(2, 2, 2, DATEADD(-30 DAY TO CURRENT_TIMESTAMP))"));
    }

    void Carregar(
        TFrm_ItemDashboardFMX &pCard, const QString &pPeriodo, bool pForce = false, int pEmpresa = 0)
    {
        pCard.onLoading(FTransacao.get(), FQuery.get(), pForce, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal,
            pPeriodo, pEmpresa);
    }

    // The load and then the rendering, as the loader runs them.
    void Mostrar(TFrm_ItemDashboardFMX &pCard, const QString &pPeriodo, bool pForce = false)
    {
        Carregar(pCard, pPeriodo, pForce);
        pCard.AplicarAtualizado();
        pCard.onLoadComplete(FTransacao.get(), FQuery.get(), TDashboardPeriodoTipo::TDshbdPrdTp_Mensal);
    }

    TAbsDataBase FBase { nullptr };
    std::unique_ptr<TAbsTransaction> FTransacao;
    std::unique_ptr<TAbsQuery> FQuery;
};

} // namespace TestDashboard
