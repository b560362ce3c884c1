// lookup_bench: the two waits of the classic lookup dialog that users feel, on a fresh embedded
// database made from schema/ with 100,000 parties, through the employee and accountant lookup
// of the users screen (paged: 100 rows a page):
//   open    a lookup already built and cached, from the Execute call until the shown dialog's
//           grid holds its first page (the lookup searches at once);
//   search  "Contendo:" on the name, from Enter in the value field until the grid holds the
//           first page of the rows found (a pattern matching every tenth party).
// lookup_bench [--runs N]: every measure N times (default 5), the median and the slowest shown.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbTransaction.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"
#include "TDialogoBench.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using TBancoBench::Parametros;
using TBancoBench::TMedida;

constexpr int kPartes = 100000;

// 100,000 active employees; every tenth has "SOUZA" in its name.
void SemearPartes(const QString &pPath)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(Parametros(pPath));
    TFbTransaction transacao(*anexo);
    transacao.Start();
    anexo->ExecuteImmediate(transacao,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into CADASTRO (ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_FUNCIONARIO, "
            "CHK_CONTABILIDADE, STATUS) values (:i, lpad(:i, 11, '0'), iif(mod(:i, 10) = 0, "
            "'MARIA SOUZA ' || :i, 'PESSOA ' || :i), 'P' || :i, 'N', 'S', 'N', 1); i = i + 1; end end")
            .arg(kPartes));
    transacao.Commit();
    anexo->Detach();
}

void Linha(const char *pNome, const TMedida &pMedida, double pAlvoMs)
{
    std::printf("%-52s %9.1f %9.1f %9.0f   %s\n", pNome, pMedida.Mediana(), pMedida.Maior(), pAlvoMs,
        pMedida.Maior() < pAlvoMs ? "ok" : "SLOWER THAN THE TARGET");
}

// The users screen's lookup, paged and searching at once.
void Definir(TConsultaGenerica &pConsulta)
{
    pConsulta.vDefinicao.FormCaption = QStringLiteral("Consulta de Funcionario/Contabilidade");
    pConsulta.vDefinicao.SQLSelect = QStringLiteral("select Cad.* from CADASTRO Cad");
    pConsulta.vDefinicao.SQLFiltro = QStringLiteral(
        "((Cad.CHK_FUNCIONARIO = 'S') or  (Cad.CHK_CONTABILIDADE = 'S')) and (Cad.STATUS = 1)");
    pConsulta.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    pConsulta.vDefinicao.FieldResult = QStringLiteral("ID");
    pConsulta.AddColuna(QStringLiteral("Código"), QStringLiteral("ID"), 60);
    pConsulta.AddColuna(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 110);
    pConsulta.AddColuna(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"), 260);
    pConsulta.AddColuna(QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 260);
    pConsulta.AddFiltro(QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL"),
        QStringLiteral("Cad.RAZAO_SOCIAL"), TFiltroTipo::TpFltr_Texto);
    pConsulta.ConsultaAutomatico = true;
    pConsulta.Paginada = true;
}

// Runs Execute once; pNoDialogo acts on the shown dialog, which is then left with Escape.
void Mostrar(TConsultaGenerica &pConsulta, const std::function<void(TfCns_Generica &)> &pNoDialogo)
{
    TDialogoBench::NoDialogo([&pConsulta] { pConsulta.Execute(); }, pNoDialogo);
}

} // namespace

int main(int argc, char **argv)
{
    int rodadas = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-lookup-bench-XXXXXX"));
    QDir(pasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pasta.path()));
    qputenv("CALDRIX_ROOT", QFile::encodeName(pasta.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("consultas.fdb"));
    {
        TBancoBench::CriarComEsquema(path)->Detach();
    }
    SemearPartes(path);

    TDialogoBench::IniciarAmbiente();
    TDialogoBench::Conectar(path);

    TConsultaGenerica consulta;
    Definir(consulta);
    int linhasPrimeira = 0;
    Mostrar(
        consulta, [&](TfCns_Generica &pDialogo) { linhasPrimeira = pDialogo.Grid()->model()->rowCount(); });

    TMedida abrir;
    TMedida pesquisar;
    int linhasPesquisa = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        double ms = 0;
        relogio.start();
        Mostrar(consulta, [&](TfCns_Generica &pDialogo) {
            ms = relogio.nsecsElapsed() / 1e6;
            auto *valor = pDialogo.findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"));
            valor->setFocus();
            valor->setText(QStringLiteral("SOUZA"));
            pDialogo.findChild<QComboBox *>(QStringLiteral("CmbBox_TextTipo"))->setCurrentIndex(0);
            QElapsedTimer busca;
            busca.start();
            QTest::keyClick(valor, Qt::Key_Return);
            pesquisar.Ms.push_back(busca.nsecsElapsed() / 1e6);
            linhasPesquisa = pDialogo.Grid()->model()->rowCount();
        });
        abrir.Ms.push_back(ms);
    }

    std::printf(
        "first build showed %d rows; the search's first page %d rows\n", linhasPrimeira, linhasPesquisa);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    Linha("cached paged lookup, first page of 100,000 parties", abrir, 150);
    Linha("\"Contendo:\" search, first page", pesquisar, 300);

    TDialogoBench::Desconectar();
    return 0;
}
