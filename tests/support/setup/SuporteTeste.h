#pragma once
// What the support area's tests share: a fresh database as the default connection, with the
// company departments and the employees the cases use, the toolkit's start-up, the logged
// user and company, dialogs recorded instead of shown and modal windows answered by the test.
//
// Company departments: 10 "SUPORTE" (Ana 101, Bruno 102, Carla 103, Daniel 104, Fabio 105),
// 20 "COMERCIAL" (Eva 201, Gustavo 202). Support department 5 over "COMERCIAL" holds Eva at
// grade 1 and, oddly, Fabio of "SUPORTE" at grade 1.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "support/TRespostasModais.h"

#include <QLabel>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A person's actions on a screen: clicks, typing, choosing with the arrow keys.
namespace TelaTeste {

// A control of pTela by its component name.
template <class T = QAbstractButton> T *Componente(TPNForm &pTela, const char *pNome)
{
    return qobject_cast<T *>(pTela.FindComponent(QString::fromLatin1(pNome)));
}

inline void Clicar(QAbstractButton *pBotao)
{
    ASSERT_TRUE(pBotao && pBotao->isEnabled()) << (pBotao ? pBotao->objectName().toStdString() : "");
    QTest::mouseClick(pBotao, Qt::LeftButton);
}

inline void Digitar(QLineEdit *pEdit, const QString &pTexto)
{
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pTexto);
}

// Arrow keys until the combo shows pTexto.
inline void Escolher(QComboBox *pCombo, const QString &pTexto)
{
    pCombo->setFocus();
    const int alvo = pCombo->findText(pTexto);
    ASSERT_GE(alvo, 0) << pTexto.toStdString();
    while (pCombo->currentIndex() != alvo)
        QTest::keyClick(pCombo, pCombo->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
}

inline void ClicarAba(QTabWidget *pPaginas, int pPagina)
{
    QTest::mouseClick(pPaginas->tabBar(), Qt::LeftButton, {}, pPaginas->tabBar()->tabRect(pPagina).center());
}

inline int Linhas(const QAbstractItemView *pGrade)
{
    return pGrade->model() ? pGrade->model()->rowCount() : 0;
}

// The centre of the first cell of row pLinha that the grid shows, brought into view as a person
// scrolls to it: a grid hiding its first columns is clicked on the first column it shows, never
// on a hidden column's empty place, which is the top-left corner and so the first row.
inline QPoint CentroDaLinha(QAbstractItemView *pGrade, int pLinha)
{
    const QAbstractItemModel *modelo = pGrade->model();
    for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna) {
        const QModelIndex celula = modelo->index(pLinha, coluna);
        if (pGrade->visualRect(celula).isEmpty())
            continue;
        pGrade->scrollTo(celula);
        return pGrade->visualRect(celula).center();
    }
    ADD_FAILURE() << pGrade->objectName().toStdString() << " shows no cell of row " << pLinha;
    return {};
}

// The grid's current row is the one clicked, or the test says where the click went.
inline void ConferirLinhaClicada(const QAbstractItemView *pGrade, int pLinha)
{
    EXPECT_EQ(pGrade->currentIndex().row(), pLinha)
        << "the click on row " << pLinha << " of " << pGrade->objectName().toStdString() << " landed elsewhere";
}

inline void DuploClique(QAbstractItemView *pGrade, int pLinha)
{
    const QPoint celula = CentroDaLinha(pGrade, pLinha);
    QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {}, celula);
    ConferirLinhaClicada(pGrade, pLinha);
    QTest::mouseDClick(pGrade->viewport(), Qt::LeftButton, {}, celula);
}

inline void ClicarLinha(QAbstractItemView *pGrade, int pLinha)
{
    QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {}, CentroDaLinha(pGrade, pLinha));
    ConferirLinhaClicada(pGrade, pLinha);
}

// The button an edit shows for pAcao (a lookup box's button), clicked where the user sees it.
inline void ClicarBotaoDoEdit(QLineEdit *pEdit, const QAction *pAcao)
{
    for (QToolButton *botao : pEdit->findChildren<QToolButton *>())
        if (botao->defaultAction() == pAcao) {
            QTest::mouseClick(botao, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button on " << pEdit->objectName().toStdString();
}

} // namespace TelaTeste

class TSuporteTeste : public ::testing::Test {
protected:
    static constexpr int kUsuario = 3;

    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        for (const char *sql : kDados)
            Executar(QString::fromUtf8(sql));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kUsuario;
        logado.Nome = QStringLiteral("ADMIN");
        logado.Tipo = TUsuarioTipo::UsTp_Administrador;
        TDadosGerais::getInstance().SetEmpresaID(1);
        GravarDialogos();
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // The message of what pAcao raises; empty when it raises nothing.
    template <class TAcao> static QString Mensagem(TAcao pAcao)
    {
        try {
            pAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    }

    // Every dialog shown: an exception dialog as its message, any other as the texts of its
    // labels; a question is answered yes while FSim holds, no otherwise.
    void GravarDialogos()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo)) {
                Dialogos << excecao->Titulo() + u'|' + excecao->Texto() + u'|' + excecao->Mensagem();
                return;
            } else {
                QStringList textos;
                for (QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textos << rotulo->text();
                Dialogos << textos.join(u'|');
            }
            // The classic box answers with Sim / Não, the dashboard's with Confirmar / Cancelar.
            static const QStringList sim { QStringLiteral("Btn_Sim"), QStringLiteral("Btn_Fechar") };
            static const QStringList nao { QStringLiteral("Btn_Nao"), QStringLiteral("Btn_Cancelar") };
            for (const QString &nome : FSim ? sim : nao)
                if (auto *botao = pDialogo.findChild<QAbstractButton *>(nome)) {
                    botao->click();
                    return;
                }
        });
    }
    bool Mostrou(const QString &pTexto) const
    {
        for (const QString &dialogo : Dialogos)
            if (dialogo.contains(pTexto))
                return true;
        return false;
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestSupport::TRespostasModais FModais;
    QStringList Dialogos;
    bool FSim = true;

private:
    static constexpr const char *kDados[] = {
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'ADMIN', 1, 0)",
        "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (10, 'SUPORTE')",
        "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (20, 'COMERCIAL')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) select 100 + N, NOME, 'S', 1 from "
        "(select 1 N, 'ANA' NOME from RDB$DATABASE union all select 2, 'BRUNO' from RDB$DATABASE "
        "union all select 3, 'CARLA' from RDB$DATABASE union all select 4, 'DANIEL' from RDB$DATABASE "
        "union all select 5, 'FABIO' from RDB$DATABASE union all select 101, 'EVA' from RDB$DATABASE "
        "union all select 102, 'GUSTAVO' from RDB$DATABASE)",
        "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) "
        "select ID, ID, iif(ID < 200, 10, 20) from CADASTRO where ID between 101 and 202",
        "insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, SUPORTE, GRAU, "
        "TIPO_LISTA_ESPERA) "
        "values (5, 20, 0, 0, 2, 0)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (50, "
        "5, 201, 1)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (51, "
        "5, 105, 1)",
        "set generator GEN_SUPORTE_DEPARTAMENTO to 10",
        "set generator GEN_SUPORTE_DEPTO_INTEGRANTE to 100",
    };
};
