// Times the dynamic-report menus of both main-window layouts over many report definitions:
// one fresh embedded database with N released reports of the house (and their modules),
// logged in as an administrator, each layout's menu built anew in every run. Prints the
// median and the slowest run of each layout beside the target.

#include "config/TSysCfg.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "shell/T_MenuDinamico.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kAlvoMs = 200.0;

// Twenty top menus of ten groups each; the entry names repeat within a group, so the
// counter numbers them, as menus of many customers' reports do.
void CriarRelatorios(TFbAttachment &pAnexo, int pQuantidade)
{
    TFbTransaction transacao(pAnexo);
    transacao.Start();
    pAnexo.ExecuteImmediate(transacao,
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"));
    for (int i = 1; i <= pQuantidade; ++i) {
        const QString menu
            = QStringLiteral("Relatórios %1>Grupo %2>Relatório %3").arg(i % 20).arg(i % 10).arg(i % 7);
        const QString modulo = QStringLiteral("RelDin_1_Relatorio_%1").arg(i);
        pAnexo.ExecuteImmediate(transacao,
            QStringLiteral(
                "insert into SYS_RELATORIO (ID, DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, NAVEGACAO_MENU, "
                "PERMICAO_MODULO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, "
                "STATUS, DESENVOLVIMENTO) values (%1, 'Relatório %1', 1, 1, '%2', '%3', 1, 4, 0, 13, 0, 1)")
                .arg(i)
                .arg(menu, modulo));
        pAnexo.ExecuteImmediate(transacao,
            QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA) "
                           "values (%1, '%2', 'RELATORIO %1', 1, 4, 0, '[13]')")
                .arg(i)
                .arg(modulo));
    }
    transacao.Commit();
}

// Milliseconds of each run of pConstruir, which builds one menu on a fresh window.
std::vector<double> Medir(int pRodadas, const std::function<void()> &pConstruir)
{
    std::vector<double> tempos;
    for (int i = 0; i < pRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        pConstruir();
        tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos;
}

bool Relatar(const char *pLayout, const std::vector<double> &pTempos)
{
    const double mediana = pTempos[pTempos.size() / 2];
    std::printf("%-10s median %8.1f ms   slowest %8.1f ms   target %.0f ms   %s\n", pLayout, mediana,
        pTempos.back(), kAlvoMs, mediana < kAlvoMs ? "ok" : "OVER");
    return mediana < kAlvoMs;
}

} // namespace

// caldrix_bench_menus [definitions] [runs]: 1,000 definitions and 7 runs by default.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quantidade = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 7;
    QTemporaryDir pasta;
    qputenv("CALDRIX_ROOT", pasta.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TOtr_RelatorioDinamico::INICIALIZAR();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("menus.fdb"));
    TBancoBench::CriarSemeado(caminho, [&](TFbAttachment &pAnexo) { CriarRelatorios(pAnexo, quantidade); });
    if (!TBancoBench::ConectarPadrao(caminho))
        return 1;
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = 1;
    usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
    TOtr_RelatorioDinamico &relatorios = *TOtr_RelatorioDinamico::getInstance();
    relatorios.SetInternalName(QStringLiteral("2001"));

    std::printf("%d report definitions, %d runs\n", quantidade, rodadas);
    const bool classico = Relatar("classic", Medir(rodadas, [&] {
        QWidget janela;
        auto *barra = new QMenuBar(&janela);
        relatorios.MenuDinamico(&janela, barra, true);
    }));
    const bool dashboard = Relatar("dashboard", Medir(rodadas, [&] {
        QWidget janela;
        janela.resize(1600, 900);
        auto *painel = new TPanelMenuTopDinamico(&janela, true);
        painel->setGeometry(0, 0, 1600, 40);
        auto *menu = new T_MenuDinamico(&janela, painel);
        relatorios.MenuDinamico(&janela, menu, true);
    }));
    TBaseDadosPadrao::BD()->Desconectar(true);
    return classico && dashboard ? 0 : 2;
}
