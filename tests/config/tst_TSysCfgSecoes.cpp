#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/tst_TAbsHelpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using TestSupport::ConectarTeste;

QString Texto(bool pValor)
{
    return pValor ? QStringLiteral("true") : QStringLiteral("false");
}

QString Texto(const QString &pValor)
{
    return pValor;
}

template <typename T> QString Texto(T pValor)
{
    if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(pValor));
    else
        return QString::number(pValor);
}

// One column of a section: the value stored, the field it reaches and what the field holds
// for that value, for a null and for a database without the column.
struct TCaso {
    const char *Coluna;
    const char *Valor;
    std::function<QString(TSysCfg &)> Campo;
    const char *Esperado;
    const char *Nulo;
    const char *Ausente;
};

#include "tst_TSysCfgSecoes_Casos.inc"

struct TSecao {
    const char *Nome;
    const std::vector<TCaso> &Casos;
};

const TSecao kSecoesGerais[] = { { "Venda", kCasosVenda }, { "Venda.PDV", kCasosPDV },
    { "Fiscal", kCasosFiscal }, { "Fiscal.NFE", kCasosNFE }, { "Compra", kCasosCompra },
    { "Consignacao", kCasosConsignacao }, { "Encomenda", kCasosEncomenda },
    { "CtaReceber", kCasosCtaReceber }, { "CtaPagar", kCasosCtaPagar }, { "OS", kCasosOS },
    { "Ponto", kCasosPonto }, { "ModeloCB", kCasosModeloCB }, { "ENorvia", kCasosENorvia },
    { "OrdemProducao", kCasosOrdemProducao }, { "SistemaFlex", kCasosSistemaFlex } };

const TSecao kSecoesEmpresa[] = { { "Venda", kCasosVendaEmpresa }, { "Fiscal", kCasosFiscalEmpresa },
    { "NotaFiscal", kCasosNotaFiscal }, { "NFe", kCasosNFe }, { "NFCe", kCasosNFCe }, { "SAT", kCasosSAT },
    { "MDFe", kCasosMDFe }, { "NFSE", kCasosNFSE }, { "Estoque", kCasosEstoque }, { "IFood", kCasosIFood },
    { "SiteMercado", kCasosSiteMercado }, { "WhatsApp", kCasosWhatsApp }, { "Impressao", kCasosImpressao } };

class TSysCfgSecoesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
    }
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        ConfiguracoesBase = { TCfcDatabase() };
        ConfiguracoesBase[0].TerminalPath = FPasta.path();
        TDadosGerais &sessao = TDadosGerais::getInstance();
        sessao.SetIndexBase(0);
        sessao.SetEmpresaID(2);
        sessao.SetConfiguracaoOriginalIniEmpresa(0);
        sessao.UsuarioAtual().ID = 0;
    }

    void Executar(const QStringList &pComandos)
    {
        for (const QString &comando : pComandos)
            FObservador->Executar(comando);
    }
    // A fresh connection, loader and tree each time, so nothing read before is cached.
    TSysCfg &Carregar()
    {
        FLoader.reset();
        FDb.Desconectar(true);
        EXPECT_TRUE(ConectarTeste(FDb, FPath));
        FCfg = std::make_unique<TSysCfg>();
        FLoader = std::make_unique<TSysCfgLoader>(nullptr, &FDb);
        FLoader->Load(*FCfg);
        return *FCfg;
    }
    void Desconectar()
    {
        FLoader.reset();
        FDb.Desconectar(true);
    }
    static QString Inserir(const char *pTabela, const QString &pChave, const QString &pValorChave,
        const std::vector<TSecao> &pSecoes, bool pNulos)
    {
        QStringList colunas { pChave }, valores { pValorChave };
        for (const TSecao &secao : pSecoes)
            for (const TCaso &caso : secao.Casos) {
                colunas.append(QLatin1String(caso.Coluna));
                valores.append(pNulos ? QStringLiteral("null") : QLatin1String(caso.Valor));
            }
        return QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(QLatin1String(pTabela), colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')));
    }
    static void Conferir(TSysCfg &pCfg, const std::vector<TSecao> &pSecoes, const char *TCaso::*pEsperado)
    {
        for (const TSecao &secao : pSecoes)
            for (const TCaso &caso : secao.Casos)
                EXPECT_EQ(caso.Campo(pCfg), QString::fromUtf8(caso.*pEsperado))
                    << secao.Nome << " " << caso.Coluna;
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TSysCfgLoader> FLoader;
    std::unique_ptr<TSysCfg> FCfg;
    QTemporaryDir FPasta;
};

const std::vector<TSecao> kGerais(std::begin(kSecoesGerais), std::end(kSecoesGerais));
const std::vector<TSecao> kEmpresa(std::begin(kSecoesEmpresa), std::end(kSecoesEmpresa));

TEST_F(TSysCfgSecoesTest, GeneralSectionsReadTheirColumnsNullsAndMissingColumns)
{
    Executar({ Inserir("PARAMETROS", QStringLiteral("ID"), QStringLiteral("1"), kGerais, false) });
    Conferir(Carregar(), kGerais, &TCaso::Esperado);

    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS"),
        Inserir("PARAMETROS", QStringLiteral("ID"), QStringLiteral("1"), kGerais, true) });
    Conferir(Carregar(), kGerais, &TCaso::Nulo);

    Desconectar();
    QStringList remover;
    for (const TSecao &secao : kGerais)
        for (const TCaso &caso : secao.Casos)
            remover.append(QStringLiteral("drop ") + QLatin1String(caso.Coluna));
    Executar({ QStringLiteral("alter table PARAMETROS ") + remover.join(QLatin1Char(',')) });
    Conferir(Carregar(), kGerais, &TCaso::Ausente);
}

TEST_F(TSysCfgSecoesTest, CompanySectionsReadTheCompanyRowAndItsNulls)
{
    Executar({ QStringLiteral(
                   "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'MATRIZ', 'S')"),
        QStringLiteral("insert into CADASTRO_FISCAL (FK_CADASTRO) values (2)"),
        Inserir("PARAMETROS_IMPRESSO", QStringLiteral("FK_EMPRESA"), QStringLiteral("2"), kEmpresa, false) });
    Conferir(Carregar(), kEmpresa, &TCaso::Esperado);

    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS_IMPRESSO"),
        Inserir("PARAMETROS_IMPRESSO", QStringLiteral("FK_EMPRESA"), QStringLiteral("2"), kEmpresa, true) });
    Conferir(Carregar(), kEmpresa, &TCaso::Nulo);

    // Without its row every field is empty, the defaults of true included.
    Desconectar();
    Executar({ QStringLiteral("delete from PARAMETROS_IMPRESSO") });
    TSysCfg &cfg = Carregar();
    EXPECT_FALSE(cfg.Empresa(2).SiteMercado().Utiliza);
    EXPECT_FALSE(cfg.Empresa(2).Fiscal().NFe().PedidoNumeroImprimir);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFe().Ambiente), 255);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFCe().Ambiente), 255);
    EXPECT_EQ(static_cast<int>(cfg.Empresa(2).Fiscal().NFe().DanfeFormato), 255);
    EXPECT_EQ(cfg.Empresa(2).Fiscal().LogoFiscal, nullptr);
}

TEST_F(TSysCfgSecoesTest, ACompanyColumnMissingFailsTheCompanyRow)
{
    Executar(
        { QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (2, 'MATRIZ', 'S')"),
            QStringLiteral("alter table PARAMETROS_IMPRESSO drop FK_WP_TEMPLATE_PS") });
    EXPECT_THROW(Carregar(), Exception);
}

} // namespace
