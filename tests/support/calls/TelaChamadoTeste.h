#pragma once
// What the tests of the technical-call screens share, on top of the call fixture: logging in
// as a member of staff with his job type and the right to see every call, the screen shown,
// the page control's tabs, the lookups, choice dialogs and the "Mais Opções" menu answered as
// a person does.

#include "../../lookup/tst_ConsultaHelpers.h"
#include "ChamadoTecnicoTeste.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "data/TAbsDtSet.h"
#include "widgets/TPNControles.h"
#include "support/calls/TTelaChamadoTecnico.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

class TTelaChamadoTeste : public TChamadoTecnicoTeste {
protected:
    void SetUp() override
    {
        TChamadoTecnicoTeste::SetUp();
        TSysCfgNorviaGlobals::INICIALIZAR();
        Entrar(kAna, TCargoTipo::CarTp_Suporte3);
    }
    void TearDown() override
    {
        for (TPNForm *tela : TPNForm::Forms())
            if (qobject_cast<TTelaChamadoTecnico *>(tela)) {
                tela->OnCloseQuery = nullptr;
                tela->hide();
            }
        TDialogoArquivo::InstalarAbertura({});
        TChamadoTecnicoTeste::TearDown();
    }

    // pUsuario logged in with job type pCargo and the right to see every call.
    void Entrar(int pUsuario, TCargoTipo pCargo)
    {
        Logar(pUsuario, TUsuarioTipo::UsTp_Usuario);
        TSysCfgNorviaUsuario &perfil = GSysCfgNorvia().Usuario();
        perfil.UsuarioID = pUsuario;
        perfil.Cargo = pCargo;
        Permitir(pUsuario, "FuncPermiteVisualizarChamados", true);
    }

    template <class TTela> std::unique_ptr<TTela> Abrir()
    {
        auto tela = std::make_unique<TTela>();
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return tela;
    }

    static void Aba(TTelaChamadoTecnico &pTela, QWidget *pPagina)
    {
        TelaTeste::ClicarAba(pTela.PgCtrl_Cadastro, pTela.PgCtrl_Cadastro->indexOf(pPagina));
        ASSERT_EQ(pTela.PgCtrl_Cadastro->currentWidget(), pPagina);
    }

    // Clicks "Pesquisar" and waits for pLinhas rows.
    static bool Pesquisar(TTelaChamadoTecnico &pTela, int pLinhas)
    {
        TelaTeste::Clicar(pTela.Btn_Pesquisar);
        return QTest::qWaitFor([&] { return TelaTeste::Linhas(pTela.DBGrd_Consulta) == pLinhas; }, 2000);
    }

    // The row of call pId, clicked; -1 when the list does not show it.
    static int Selecionar(TTelaChamadoTecnico &pTela, int pId)
    {
        QAbstractItemModel *modelo = pTela.DBGrd_Consulta->model();
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            if (modelo->index(linha, 0).data().toString() == QString::number(pId)) {
                TelaTeste::ClicarLinha(pTela.DBGrd_Consulta, linha);
                return linha;
            }
        return -1;
    }

    // The lookup that opens next answered with the row whose cells hold pTexto; an empty text
    // leaves it with Escape.
    void Consultar(const QString &pTexto)
    {
        FModais.Adicionar([pTexto](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            if (auto *valor = dialogo->findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"))) {
                QTest::mouseClick(valor, Qt::LeftButton);
                QTest::keyClick(valor, Qt::Key_Return);
            }
            QTest::qWaitFor([dialogo] { return dialogo->Grid()->model()->rowCount() > 0; }, 1000);
            int linha = -1;
            const QStringList linhas = TestConsulta::Linhas(*dialogo);
            for (int r = 0; r < linhas.size() && !pTexto.isEmpty(); ++r)
                if (linhas.at(r).contains(pTexto))
                    linha = r;
            EXPECT_TRUE(pTexto.isEmpty() || linha >= 0)
                << dialogo->Caption().toStdString() << ": " << linhas.join(u'\n').toStdString();
            TestConsulta::Confirmar(*dialogo, linha);
        });
    }

    // pTextos as a choice dialog numbers them: "1- " before the first.
    static QStringList Numeradas(const QStringList &pTextos)
    {
        QStringList numeradas;
        for (int i = 0; i < pTextos.size(); ++i)
            numeradas << QString::number(i + 1) + QStringLiteral("- ") + pTextos.at(i);
        return numeradas;
    }

    // The choice dialog that opens next: its options into pOpcoes, then option pPosicao chosen
    // with the arrow keys and Enter, or Escape for a negative one.
    void EscolherOpcao(int pPosicao, QStringList *pOpcoes = nullptr)
    {
        FModais.Adicionar([pPosicao, pOpcoes](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            QListWidget *lista = dialogo->ListBox_Principal();
            if (pOpcoes)
                for (int i = 0; i < lista->count(); ++i)
                    *pOpcoes << lista->item(i)->text();
            if (pPosicao < 0) {
                QTest::keyClick(lista, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < pPosicao; ++i)
                QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
    }

    // Opens pBotao's menu and clicks its entry pTexto.
    static void Menu(QPushButton *pBotao, const QString &pTexto)
    {
        bool clicou = false;
        QTimer::singleShot(0, [&] {
            QTest::qWaitFor([&] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 2000);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *acao : menu->actions())
                if (acao->text() == pTexto) {
                    clicou = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
                    return;
                }
            menu->close();
        });
        TelaTeste::Clicar(pBotao);
        EXPECT_TRUE(clicou) << pTexto.toStdString();
    }

    // The files the next file dialog answers with.
    static void Arquivos(const QStringList &pArquivos)
    {
        TDialogoArquivo::InstalarAbertura([pArquivos](const QString &, const QString &, const QString &,
                                              const QString &) { return pArquivos.join(u'\n'); });
    }

    // "STATUS:SITUACAO:DEPTO_RESPONSAVEL" of call pId as stored.
    QString Estado(int pId)
    {
        return Valor(u"select STATUS || ':' || SITUACAO || ':' || DEPTO_RESPONSAVEL from CHAMADO_TECNICO "
                     "where ID = %1"_qs.arg(pId))
            .AsString();
    }
};
