// The two task dialogs as a person fills them: the add-task dialog the customer review opens
// through the customers' seam (also from the review screen's "Tarefa"), which stores one task for
// the customer and its group, and the simple dialog that only hands back what it holds.

#include "TarefaSuporteTeste.h"

#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TTarefaSuporteCliente.h"
#include "customers/TfCad_ClienteDadosTecnicos.h"
#include "widgets/TPNControles.h"
#include "support/tasks/TfCad_TarefaSuporteSimples.h"
#include "support/tasks/TfOtr_AdicionarTarefaSuporte.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QHeaderView>

#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

template <class T> T *Filho(QWidget &pJanela, const char *pNome)
{
    return pJanela.findChild<T *>(QString::fromLatin1(pNome));
}

// Typing and leaving boxes reach a window only while it is the active one.
void Ativar(QWidget &pJanela)
{
    pJanela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pJanela));
}

void Clique(QWidget &pJanela, const char *pBotao)
{
    QTest::mouseClick(Filho<QAbstractButton>(pJanela, pBotao), Qt::LeftButton);
}

class AdicionarTarefa : public TTarefaSuporteTeste {
protected:
    void SetUp() override
    {
        TTarefaSuporteTeste::SetUp();
        TfOtr_AdicionarTarefaSuporte::Instalar();
    }
    void TearDown() override
    {
        TTarefaSuporteTeste::TearDown();
        TTarefaSuporteCliente::Instalar({});
    }

    struct TPreenchimento {
        QString Contato;
        QString Responsavel;
        QString Departamento;
        QString Arquivo;
        QString Assunto;
    };

    // The dialog opened through the customers' seam, filled as Responder fills it.
    void Preencher(const TPreenchimento &pDados, bool pLimparObservacao = false)
    {
        Responder(pDados, pLimparObservacao);
        TTarefaSuporteCliente::Abrir(500, 60);
        ASSERT_TRUE(FModais.Esgotadas());
    }

    // The next dialog is filled as given, "Gravar [F10]" pressed and, when the dialog is still
    // open, "Cancelar [F9]"; the observation it showed lands in FObservacao.
    void Responder(const TPreenchimento &pDados, bool pLimparObservacao = false)
    {
        FModais.Adicionar([this, pDados, pLimparObservacao](QWidget &pJanela) {
            Ativar(pJanela);
            auto *observacao = Filho<QPlainTextEdit>(pJanela, "Mmo_Observacao");
            FObservacao = observacao->toPlainText();
            if (pLimparObservacao)
                observacao->clear();
            const std::pair<const char *, QString> campos[] = { { "Ed_Contato", pDados.Contato },
                { "BtnEd_Responsavel", pDados.Responsavel }, { "BtnEd_Departamento", pDados.Departamento },
                { "BtnEd_Arquivo", pDados.Arquivo }, { "Ed_Assunto", pDados.Assunto } };
            for (const auto &[nome, texto] : campos)
                if (!texto.isEmpty())
                    Digitar(Filho<QLineEdit>(pJanela, nome), texto);
            observacao->setFocus();
            Clique(pJanela, "Btn_Gravar");
            if (pJanela.isVisible()) {
                FFicouAberto = true;
                Clique(pJanela, "Btn_Cancelar");
            }
        });
    }

    QString FObservacao;
    bool FFicouAberto = false;
};

TEST_F(AdicionarTarefa, PedidoDaRevisaoConfiguraAReplicacaoComODepartamentoDoResponsavel)
{
    Preencher({ u"MARCOS"_s, u"101"_s, u"20"_s, {}, {} });
    EXPECT_EQ(FObservacao, u"Configurar Replicação !"_s);
    EXPECT_FALSE(FFicouAberto) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select FK_EMPRESA || '|' || FK_GRUPO || '|' || FK_DEPARTAMENTO || '|' || FK_RESPONSAVEL || "
              "'|' || CONTATO_CLIENTE || '|' || coalesce(ASSUNTO, '') || '|' || DESCRICAO || '|' || TIPO "
              "|| '|' || STATUS from TAREFA_SUPORTE"_s)
            .AsString(),
        u"500|60|10|101|MARCOS||Configurar Replicação !|0|0"_s)
        << "Ana's own department; no subject is still a task";
}

// An observation typed on two lines is stored with the program's own line end, as a memo bound
// to the field stores it, not with the editor's line feed.
TEST_F(AdicionarTarefa, AnObservationOfTwoLinesIsStoredWithTheProgramsLineEnd)
{
    FModais.Adicionar([this](QWidget &pJanela) {
        Ativar(pJanela);
        Digitar(Filho<QLineEdit>(pJanela, "Ed_Contato"), u"MARCOS"_s);
        Digitar(Filho<QLineEdit>(pJanela, "BtnEd_Responsavel"), u"101"_s);
        Digitar(Filho<QLineEdit>(pJanela, "BtnEd_Departamento"), u"20"_s);
        auto *observacao = Filho<QPlainTextEdit>(pJanela, "Mmo_Observacao");
        observacao->setFocus();
        QTest::keyClick(observacao, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(observacao, u"Conferir a base"_s);
        QTest::keyClick(observacao, Qt::Key_Return);
        QTest::keyClicks(observacao, u"Ligar depois das 14h"_s);
        Clique(pJanela, "Btn_Gravar");
        if (pJanela.isVisible()) {
            FFicouAberto = true;
            Clique(pJanela, "Btn_Cancelar");
        }
    });
    TTarefaSuporteCliente::Abrir(500, 60);
    ASSERT_TRUE(FModais.Esgotadas());
    ASSERT_FALSE(FFicouAberto) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO from TAREFA_SUPORTE"_s).AsString(),
        u"Conferir a base\rLigar depois das 14h"_s);
}

// The technical-data review's "Tarefa" opens the dialog for the customer under review and its
// company group.
TEST_F(AdicionarTarefa, ARevisaoDoClientePedeATarefaPeloBotaoTarefa)
{
    Executar(u"update or insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (60, 'GRUPO SUL', 1) "
             "matching (ID)"_s);
    Executar(u"update CADASTRO set CHK_SISTEMAS = 'S', TIPO_INFORMACAO = 1, DADOS_TECNICOS = 0, "
             "STATUS_SISTEMAS = 1, FK_CADASTRO_GRUPO = 60 where ID = 500"_s);
    Executar(u"update or insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE) "
             "values (9500, 500, 0, 'LAGES') matching (FK_CADASTRO, TIPO_ENDERECO)"_s);
    TfCad_ClienteDadosTecnicos revisao;
    revisao.resize(1300, 850);
    revisao.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&revisao));
    Ativar(revisao);
    auto *caixa = Filho<TGroupBoxDinamico>(revisao, "grpBox_Cadastros");
    if (!caixa->Aberto())
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
    Digitar(Filho<QLineEdit>(revisao, "Ed_Codigo"), u"500"_s);
    Clique(revisao, "Btn_Pesquisar");
    auto *grade = Filho<QTableView>(revisao, "Grd_Grade");
    ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->model()->rowCount() == 1; }));
    const QModelIndex celula = grade->model()->index(0, grade->horizontalHeader()->logicalIndex(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(celula).isValid(); }));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    Clique(revisao, "Btn_Revisar");
    ASSERT_TRUE(revisao.EmEdicao()) << Dialogos.join(u'\n').toStdString();

    Responder({ u"MARCOS"_s, {}, u"10"_s, {}, {} });
    Clique(revisao, "Btn_Tarefa");
    ASSERT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(FObservacao, u"Configurar Replicação !"_s);
    EXPECT_FALSE(FFicouAberto) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select FK_EMPRESA || '|' || FK_GRUPO || '|' || DESCRICAO from TAREFA_SUPORTE"_s).AsString(),
        u"500|60|Configurar Replicação !"_s);
    revisao.Cadastro()->Cancelar();
}

TEST_F(AdicionarTarefa, ChecagensDeixamODialogoAbertoSemGravar)
{
    struct Caso {
        TPreenchimento Dados;
        bool SemObservacao;
        QString Mensagem;
    };
    const Caso casos[] = {
        { { {}, {}, u"10"_s, {}, {} }, false, u"Digite o contato !"_s },
        { { u"MARCOS"_s, u"101"_s, {}, {}, {} }, false, u"Indique um departamento !"_s },
        { { u"MARCOS"_s, {}, u"10"_s, {}, {} }, true, u"Digite uma observação !"_s },
    };
    for (const Caso &caso : casos) {
        Dialogos.clear();
        FFicouAberto = false;
        Preencher(caso.Dados, caso.SemObservacao);
        EXPECT_TRUE(FFicouAberto) << caso.Mensagem.toStdString();
        EXPECT_TRUE(Mostrou(caso.Mensagem)) << Dialogos.join(u'\n').toStdString();
    }
    EXPECT_EQ(Contar(u"TAREFA_SUPORTE"_s), 0);
}

TEST_F(AdicionarTarefa, AnexoMaiorQue5MiBNaoGravaNada)
{
    Preencher({ u"MARCOS"_s, {}, u"10"_s,
        Arquivo(u"Backup.zip"_s, TCad_TarefaSuporte::kTamanhoMaximoAnexo + 1), {} });
    EXPECT_TRUE(FFicouAberto);
    EXPECT_TRUE(Mostrou(u"O Arquivo anexado não pode ser maior que 5mb!"_s));
    EXPECT_EQ(Contar(u"TAREFA_SUPORTE"_s), 0);
}

TEST(ObservacaoDoServico, PorServicoEPedido)
{
    using enum TServicosID;
    EXPECT_EQ(
        TfOtr_AdicionarTarefaSuporte::Observacao(TServID_ECommerce, true), u"Configurar E-Commerce !"_s);
    EXPECT_EQ(
        TfOtr_AdicionarTarefaSuporte::Observacao(TServID_NorviaMobile, true), u"Configurar Norvia Mobile!"_s);
    EXPECT_EQ(
        TfOtr_AdicionarTarefaSuporte::Observacao(TServID_NorviaMobile, false), u"Cancelar Norvia Mobile !"_s);
    EXPECT_EQ(TfOtr_AdicionarTarefaSuporte::Observacao(TServID_NorviaMobile_3, false), u"Cancelar Serviço"_s);
}

class TarefaSimples : public TTarefaSuporteTeste {
protected:
    TfCad_TarefaSuporteSimplesShowModal::TResult Executar(const std::function<void(QWidget &)> &pPessoa)
    {
        FModais.Adicionar([pPessoa](QWidget &pJanela) {
            Ativar(pJanela);
            pPessoa(pJanela);
        });
        const auto resultado = TfCad_TarefaSuporteSimplesShowModal::Execute();
        EXPECT_TRUE(FModais.Esgotadas());
        return resultado;
    }
};

TEST_F(TarefaSimples, OResponsavelTrazODepartamentoEAFocoVaiParaADescricao)
{
    const auto resultado = Executar([](QWidget &pJanela) {
        Digitar(Filho<QLineEdit>(pJanela, "BtnEd_Responsavel"), u"101"_s);
        Filho<QLineEdit>(pJanela, "BtnEd_Depto")->setFocus();
        EXPECT_EQ(Filho<QLineEdit>(pJanela, "BtnEd_Depto")->text(), u"10"_s);
        EXPECT_EQ(Filho<QLabel>(pJanela, "Lbl_Depto")->text(), u"SUPORTE"_s);
        EXPECT_EQ(Filho<QLabel>(pJanela, "Lbl_Responsavel")->text(), u"ANA"_s);
        QTest::keyClicks(Filho<QPlainTextEdit>(pJanela, "Mmo_Descricao"), u"Atualizar a versao"_s);
        Clique(pJanela, "Btn_Gravar");
    });
    EXPECT_EQ(resultado.FResponsavel, 101);
    EXPECT_EQ(resultado.FDepartamento, 10);
    EXPECT_EQ(resultado.FDescricao, u"Atualizar a versao"_s);
    EXPECT_TRUE(Mostrou(u"Deseja confirmar a inclusão ou a edição deste registro?"_s));
}

TEST_F(TarefaSimples, ResponsavelSemDepartamentoDeixaODeptoVazio)
{
    Executar([](QWidget &pJanela) {
        auto *responsavel = Filho<QLineEdit>(pJanela, "BtnEd_Responsavel");
        Digitar(responsavel, QString::number(kFabio));
        auto *descricao = Filho<QPlainTextEdit>(pJanela, "Mmo_Descricao");
        Filho<QLineEdit>(pJanela, "BtnEd_Depto")->setFocus();
        EXPECT_TRUE(Filho<QLineEdit>(pJanela, "BtnEd_Depto")->text().isEmpty());
        EXPECT_FALSE(descricao->hasFocus());
        pJanela.close();
    });
}

TEST_F(TarefaSimples, ChecagensECancelar)
{
    const auto resultado = Executar([this](QWidget &pJanela) {
        Clique(pJanela, "Btn_Gravar");
        EXPECT_TRUE(Mostrou(u"Preencha o Responsável ou Departamento"_s));
        Digitar(Filho<QLineEdit>(pJanela, "BtnEd_Depto"), u"20"_s);
        QTest::keyClicks(Filho<QPlainTextEdit>(pJanela, "Mmo_Descricao"), u"   "_s);
        Clique(pJanela, "Btn_Gravar");
        EXPECT_TRUE(Mostrou(u"Preencha o Descrição da Tarefa"_s));
        EXPECT_TRUE(pJanela.isVisible());
        Clique(pJanela, "Btn_Cancelar");
    });
    EXPECT_TRUE(Mostrou(u"Deseja efetuar o cancelamento deste registro?"_s));
    EXPECT_EQ(resultado.FResponsavel, 0);
    EXPECT_EQ(resultado.FDepartamento, 0);
    EXPECT_TRUE(resultado.FDescricao.isEmpty());
}

TEST_F(TarefaSimples, FecharPelaJanelaDevolveOQueFoiDigitado)
{
    const auto resultado = Executar([](QWidget &pJanela) {
        Digitar(Filho<QLineEdit>(pJanela, "BtnEd_Depto"), u"20"_s);
        pJanela.close();
    });
    EXPECT_EQ(resultado.FDepartamento, 20);
}

} // namespace
