// pedido_bench: the order lookup of the catalogue (TPN_Consulta::Pedido, listing at once) on a
// fresh embedded database made from schema/ with 100,000 orders of 1,000 customers over three
// years, from the call until the shown dialog's grid holds the newest orders. The first run
// also builds the dialog; the others find it cached.
// pedido_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "config/TSysCfgGlobals.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbStatement.h"
#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"
#include "TDialogoBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

using TBancoBench::TMedida;

constexpr int kPedidos = 100000;

// Three order types, two terminals, 1,000 customers; order i was issued i / 90 days after
// 2023-01-01 and numbered i, or "PV-" and six digits with pComPrefixo.
void SemearPedidos(const QString &pPath, bool pComPrefixo)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'VENDA'); "
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (2, 1, 'COMPRA'); "
            "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 2, 'DEVOLUCAO'); "
            "insert into TERMINAL (ID, COD_TERMINAL) values (1, '1'); "
            "insert into TERMINAL (ID, COD_TERMINAL) values (2, '2'); "
            "while (i <= 1000) do begin insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) "
            "values (:i, 'CLIENTE ' || :i, 'S', 1); i = i + 1; end "
            "i = 1; while (i <= %1) do begin insert into PEDIDO (ID, FK_EMPRESA, NRO_PEDIDO, "
            "FK_CADASTRO, FK_TIPO_PEDIDO, FK_TERMINAL, STATUS, DATA_EMISSAO, DATA_SAIDA_ENTRADA, "
            "TOTAL_PEDIDO, NRO_FICHA) values (:i, 1, %2, mod(:i, 1000) + 1, "
            "mod(:i, 3) + 1, mod(:i, 2) + 1, mod(:i, 5), dateadd(:i / 90 day to date '2023-01-01'), "
            "dateadd(:i / 90 day to date '2023-01-01'), mod(:i, 997) + 0.5, mod(:i, 50)); "
            "i = i + 1; end end")
            .arg(kPedidos)
            .arg(pComPrefixo ? QStringLiteral("'PV-' || lpad(:i, 6, '0')") : QStringLiteral(":i")));
}

// Runs the lookup once; pNaGrade runs when the shown dialog's grid holds rows, then Escape
// leaves it.
void Mostrar(const std::function<void(TfCns_Generica &)> &pNaGrade)
{
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<TfCns_Generica *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible() || dialogo->Grid()->model()->rowCount() == 0)
            return;
        vigia.stop();
        pNaGrade(*dialogo);
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    vigia.start(0);
    TPN_Consulta::Pedido(QStringLiteral("Pedidos"), QString(), true, QStringLiteral("ID"), true, true);
}

// The lookup's statement alone: from opening its cursor until the first row is fetched.
TMedida MedirDeclaracao(const QString &pPath, int pRodadas)
{
    QString sql;
    {
        TExecutorConsulta::TSubstituto captura([&sql](TConsultaGenerica &pConsulta, TAbsTransaction *) {
            sql = TConsultaCondicao::MontarSQL(
                pConsulta.vDefinicao, pConsulta.vDefinicao.SQLFiltro, TRegrasCondicao::Classica());
            return Variant();
        });
        TPN_Consulta::Pedido(QStringLiteral("Pedidos"), QString(), true, QStringLiteral("ID"), true, true);
    }
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(TBancoBench::Parametros(pPath));
    TMedida medida;
    for (int i = 0; i < pRodadas; ++i) {
        TFbTransaction transacao(*anexo, TFbTransactionMode::ReadOnly);
        transacao.Start();
        TFbStatement comando(*anexo);
        QElapsedTimer relogio;
        relogio.start();
        comando.Prepare(transacao, sql);
        comando.Open(transacao);
        comando.Fetch();
        medida.Ms.push_back(relogio.nsecsElapsed() / 1e6);
        comando.CloseCursor();
        transacao.Commit();
    }
    anexo->Detach();
    return medida;
}

// pRodadas runs on the database pPath; pPrimeira: the order number of the first row shown.
TMedida Medir(const QString &pPath, int pRodadas, QString &pPrimeira)
{
    TDialogoBench::Conectar(pPath);
    TMedida medida;
    for (int i = 0; i < pRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        Mostrar([&](TfCns_Generica &pDialogo) {
            medida.Ms.push_back(relogio.nsecsElapsed() / 1e6);
            pPrimeira = pDialogo.Grid()->model()->index(0, 1).data().toString();
        });
    }
    TDialogoBench::Desconectar();
    return medida;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-pedido-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString digitos = pasta.filePath(QStringLiteral("digitos.fdb"));
    const QString prefixo = pasta.filePath(QStringLiteral("prefixo.fdb"));
    for (const QString &path : { digitos, prefixo }) {
        TBancoBench::CriarComEsquema(path)->Detach();
        SemearPedidos(path, path == prefixo);
    }

    TDialogoBench::IniciarAmbiente();
    TSysCfgGlobals::INICIALIZAR();

    QString primeiraDigitos;
    QString primeiraPrefixo;
    const TMedida medidaDigitos = Medir(digitos, rodadas, primeiraDigitos);
    const TMedida medidaPrefixo = Medir(prefixo, rodadas, primeiraPrefixo);
    const TMedida declaracaoDigitos = MedirDeclaracao(digitos, rodadas);

    std::printf(
        "the first rows show orders %s and %s\n", qPrintable(primeiraDigitos), qPrintable(primeiraPrefixo));
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("Pedido over 100,000 orders, newest first", medidaDigitos, 500);
    TBancoBench::ImprimirReferencia("the same, numbers written \"PV-000123\"", medidaPrefixo);
    TBancoBench::ImprimirReferencia("its statement alone, to the first row", declaracaoDigitos);
    return 0;
}
