// The two dialogs of the analysis queue as an analyst uses them, on an embedded database: the
// priority dialog (saved by click or F10, null when emptied, refused by the task's own rules,
// every other way out cancelling and releasing the edit lock, never shown for a task edited
// elsewhere) and the one-step hand-over (the meeting asked afresh and required, the team's
// developers by id, nobody alerted without one, the new row dropped when cancelled).

#include "AnaliseTarefaTeste.h"

#include "development/tasks/TfCad_TarefaAlteraPrioridade.h"
#include "development/tasks/TfCad_TarefaRequisicaoSimples.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

template <class T = QAbstractButton> T *Filho(QWidget &pJanela, const char *pNome)
{
    return pJanela.findChild<T *>(QString::fromLatin1(pNome));
}

void Ativar(QWidget &pJanela)
{
    pJanela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pJanela));
}

class DialogoPrioridade : public TAnaliseTarefaTeste {
protected:
    void SetUp() override
    {
        TAnaliseTarefaTeste::SetUp();
        CarregarTarefaEmAnalise();
        Executar(
            u"update TAREFA set TIPO = 0, PRIORIDADE = 7, IMPACTO = 2, INCIDENCIA = 3 where ID = %1"_s.arg(
                FId));
        FTarefa->LoadFromDBChildrens({ FId });
    }

    // The dialog answered by pResposta; its result.
    TModalResult Abrir(const std::function<void(QWidget &)> &pResposta)
    {
        FModais.Adicionar([pResposta](QWidget &pJanela) {
            Ativar(pJanela);
            pResposta(pJanela);
        });
        const TModalResult resultado = TfCad_TarefaAlteraPrioridade::Executar(*FTarefa);
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_EQ(FModais.Inesperados, 0);
        return resultado;
    }

    Variant Prioridade() { return Valor(u"select PRIORIDADE from TAREFA where ID = %1"_s.arg(FId)); }

    // Another screen's record can take the task's edit lock.
    bool LiberadaParaOutraTela()
    {
        auto outra = Novo<TCad_Tarefa>();
        outra->LoadFromDB({ FId });
        const QString erro = Mensagem([&] { outra->Editar(); });
        if (erro.isEmpty())
            outra->Cancelar();
        return erro.isEmpty();
    }
};

TEST_F(DialogoPrioridade, GravarPorCliqueOuF10)
{
    const auto gravarCom = [](bool pTecla) {
        return [pTecla](QWidget &pJanela) {
            EXPECT_EQ(Filho<QLabel>(pJanela, "Lbl_Impacto")->text(), u"2"_s);
            EXPECT_EQ(Filho<QLabel>(pJanela, "Lbl_Incidencia")->text(), u"3"_s);
            auto *prioridade = Filho<QLineEdit>(pJanela, "Ed_Prioridade");
            EXPECT_TRUE(prioridade->hasFocus());
            Digitar(prioridade, u"12345"_s);
            EXPECT_EQ(prioridade->text(), u"123"_s) << "three characters at most";
            if (pTecla)
                QTest::keyClick(&pJanela, Qt::Key_F10);
            else
                Clicar(Filho(pJanela, "Btn_Gravar"));
        };
    };
    EXPECT_EQ(Abrir(gravarCom(false)), mrOk);
    EXPECT_EQ(Prioridade().AsInteger(), 123);
    EXPECT_FALSE(FTarefa->EmEdicao());
    EXPECT_TRUE(LiberadaParaOutraTela());
    Executar(u"update TAREFA set PRIORIDADE = 1 where ID = %1"_s.arg(FId));
    FTarefa->LoadFromDBChildrens({ FId });
    EXPECT_EQ(Abrir(gravarCom(true)), mrOk);
    EXPECT_EQ(Prioridade().AsInteger(), 123);
}

TEST_F(DialogoPrioridade, PrioridadeVaziaFicaNula)
{
    EXPECT_EQ(Abrir([](QWidget &pJanela) {
        Digitar(Filho<QLineEdit>(pJanela, "Ed_Prioridade"), QString());
        Clicar(Filho(pJanela, "Btn_Gravar"));
    }),
        mrOk);
    EXPECT_TRUE(Prioridade().IsNull());
}

TEST_F(DialogoPrioridade, QualquerSaidaSemGravarCancelaELiberaATarefa)
{
    const std::function<void(QWidget &)> saidas[] = {
        [](QWidget &pJanela) { Clicar(Filho(pJanela, "Btn_Cancelar")); },
        [](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_F9); },
        [](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); },
        [](QWidget &pJanela) { pJanela.close(); },
    };
    for (const auto &sair : saidas) {
        EXPECT_NE(Abrir([&sair](QWidget &pJanela) {
            Digitar(Filho<QLineEdit>(pJanela, "Ed_Prioridade"), u"99"_s);
            sair(pJanela);
        }),
            mrOk);
        EXPECT_EQ(Prioridade().AsInteger(), 7);
        EXPECT_FALSE(FTarefa->EmEdicao());
        EXPECT_EQ(C(*FTarefa, "PRIORIDADE").AsInteger(), 7) << "the typed value is dropped";
        EXPECT_TRUE(LiberadaParaOutraTela());
    }
}

TEST_F(DialogoPrioridade, ATarefaValidaAoGravarEODialogoFicaAberto)
{
    // An error without impact breaks the task's own rule on its post.
    Executar(u"update TAREFA set TIPO = 0, IMPACTO = 0 where ID = %1"_s.arg(FId));
    FTarefa->LoadFromDBChildrens({ FId });
    EXPECT_EQ(Abrir([this](QWidget &pJanela) {
        Digitar(Filho<QLineEdit>(pJanela, "Ed_Prioridade"), u"5"_s);
        Clicar(Filho(pJanela, "Btn_Gravar"));
        EXPECT_TRUE(pJanela.isVisible());
        EXPECT_TRUE(FTarefa->EmEdicao());
        EXPECT_TRUE(Mostrou(u"Por favor, informe o impacto da tarefa."_s));
        Clicar(Filho(pJanela, "Btn_Cancelar"));
    }),
        mrCancel);
    EXPECT_EQ(Prioridade().AsInteger(), 7);
}

TEST_F(DialogoPrioridade, TarefaEmEdicaoEmOutraTelaNaoAbre)
{
    auto outra = Novo<TCad_Tarefa>();
    outra->LoadFromDB({ FId });
    outra->Editar();
    EXPECT_EQ(Mensagem([&] { TfCad_TarefaAlteraPrioridade::Executar(*FTarefa); }),
        u"Registro em edição em outra tela"_s);
    EXPECT_EQ(FModais.Inesperados, 0) << "no dialog was shown";
    outra->Cancelar();
}

class DialogoRepasse : public TAnaliseTarefaTeste {
protected:
    void SetUp() override
    {
        TAnaliseTarefaTeste::SetUp();
        CarregarTarefaEmAnalise();
        Executar(u"update TAREFA set REUNIAO_VERSAO = 1 where ID = %1"_s.arg(FId));
        FTarefa->LoadFromDBChildrens({ FId });
        FTarefa->Editar();
        FItem->Editar();
        TOtr_AnaliseTarefa::Decidir(*FTarefa, *FItem, 1);
    }

    TModalResult Abrir(const std::function<void(QWidget &)> &pResposta)
    {
        FModais.Adicionar([pResposta](QWidget &pJanela) {
            Ativar(pJanela);
            pResposta(pJanela);
        });
        TfCad_TarefaRequisicaoSimples dialogo(FTarefa.get());
        const TModalResult resultado = dialogo.ShowModal();
        if (resultado != mrOk)
            dialogo.Cancelar();
        FRepasse = dialogo.Repasse();
        EXPECT_TRUE(FModais.Esgotadas());
        return resultado;
    }
};

TEST_F(DialogoRepasse, AReuniaoEPerguntadaDeNovoEObrigatoria)
{
    EXPECT_EQ(Abrir([this](QWidget &pJanela) {
        EXPECT_TRUE(C(*FTarefa, "REUNIAO_VERSAO").IsNull());
        EXPECT_EQ(Filho<QComboBox>(pJanela, "Cmb_ReuniaoVersao")->currentIndex(), -1);
        Clicar(Filho(pJanela, "Btn_Confirmar"));
        EXPECT_TRUE(pJanela.isVisible());
        EXPECT_TRUE(Mostrou(u"O campo Reunião de Versão não pode estar vazio!"_s));
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    }),
        mrCancel);
    EXPECT_EQ(FRepasse->DtSet()->RecordCount(), 0) << "the pending row is dropped";
    EXPECT_EQ(C(*FTarefa, "STATUS").AsInteger(), 1) << "the approval stays in memory";
}

TEST_F(DialogoRepasse, ConfirmarComODesenvolvedorEscolhidoPeloId)
{
    EXPECT_EQ(Abrir([](QWidget &pJanela) {
        EXPECT_EQ(Filho<QLabel>(pJanela, "Lbl_Analista")->text(), u"ADMIN"_s)
            << Filho<QLabel>(pJanela, "Lbl_CodAnalista")->text().toStdString();
        auto *desenvolvedores = Filho<QComboBox>(pJanela, "Cmb_Desenvolvedor");
        ASSERT_EQ(desenvolvedores->count(), 2);
        EXPECT_EQ(desenvolvedores->currentIndex(), -1) << "nobody chosen yet";
        EXPECT_EQ(desenvolvedores->itemText(0), u"BRUNA"_s);
        Escolher(desenvolvedores, u"PEDRO"_s);
        Escolher(Filho<QComboBox>(pJanela, "Cmb_Dificuldade"), u"8"_s);
        Escolher(Filho<QComboBox>(pJanela, "Cmb_ReuniaoVersao"), u"Sim"_s);
        Clicar(Filho(pJanela, "Btn_Confirmar"));
    }),
        mrOk);
    EXPECT_EQ(C(*FRepasse, "FK_DESENVOLVEDOR").AsInteger(), kPedro);
    EXPECT_EQ(C(*FRepasse, "FK_ANALISTA").AsInteger(), kUsuario);
    EXPECT_EQ(C(*FRepasse, "LKP_USUARIO_ANALISE").AsString(), u"ADMIN"_s);
    EXPECT_EQ(C(*FTarefa, "DIFICULDADE_ESTIMADA").AsInteger(), 8);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)), 0) << "the dialog writes nothing";
    FTarefa->Gravar();
    TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa);
    EXPECT_EQ(Valor(u"select REUNIAO_VERSAO from TAREFA where ID = %1"_s.arg(FId)).AsInteger(), 1);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1 and FK_DESENVOLVEDOR = 20"_s.arg(FId)), 1);
    ASSERT_EQ(Alertas().size(), 1);
    EXPECT_TRUE(Alertas().constFirst().startsWith(u"20:22:"_s));
}

TEST_F(DialogoRepasse, ConfirmarSemDesenvolvedorNaoAvisaNinguem)
{
    EXPECT_EQ(Abrir([](QWidget &pJanela) {
        Escolher(Filho<QComboBox>(pJanela, "Cmb_ReuniaoVersao"), u"Não"_s);
        Clicar(Filho(pJanela, "Btn_Confirmar"));
    }),
        mrOk);
    FTarefa->Gravar();
    TOtr_AnaliseTarefa::GravarAprovadaERepassada(*FTarefa);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1 and FK_DESENVOLVEDOR is null"_s.arg(FId)), 1);
    EXPECT_TRUE(Alertas().isEmpty());
    EXPECT_EQ(Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(FId)).AsInteger(), 4);
}

} // namespace
