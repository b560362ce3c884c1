// The request screen and the query screen as their users work them: a user lists and changes
// only his own requests, and only while they wait; the query finds every task by its filters;
// a double click shows one task in full.

#include "TarefaSuporteTeste.h"

#include "widgets/TPNControles.h"
#include "support/tasks/TfCad_TarefaSuporte.h"
#include "support/tasks/TfCns_TarefaSuporte.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

template <class TTela> class TelaTarefas : public TTarefaSuporteTeste {
protected:
    void TearDown() override
    {
        if constexpr (std::is_same_v<TTela, TfCad_TarefaSuporte>)
            if (FTela && FTela->Cadastro()->EmEdicao())
                FTela->Cadastro()->Cancelar();
        FTela.reset();
        TTarefaSuporteTeste::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TTela>();
        FTela->resize(1200, 800);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    template <class T = QAbstractButton> T *C(const char *pNome) { return Componente<T>(*FTela, pNome); }
    QAbstractItemView *Grade(const char *pNome) { return C<QAbstractItemView>(pNome); }

    std::unique_ptr<TTela> FTela;
};

class SolicitacaoTarefas : public TelaTarefas<TfCad_TarefaSuporte> {
protected:
    QAbstractItemView *Grade() { return TelaTarefas::Grade("Grd_Grade"); }
    void Pesquisar() { Clicar(C("BtBtn_Pesquisar")); }
    // The grid follows its list on the event loop.
    bool Mostra(int pLinhas)
    {
        return QTest::qWaitFor([this, pLinhas] { return Grade()->model() && Linhas(Grade()) == pLinhas; });
    }
};

TEST_F(SolicitacaoTarefas, AListaSoTemOsPedidosDoProprioUsuario)
{
    Tarefa(0, 10, 0, 500, u"DA ANA"_s, kAna);
    Tarefa(0, 10, 0, 500, u"DO ADMIN"_s, kUsuario);
    Tarefa(0, 20, 0, 501, u"DO ADMIN TAMBEM"_s, kUsuario);
    Abrir();
    Pesquisar();
    EXPECT_TRUE(Mostra(1));
    Digitar(C<QLineEdit>("BtnEd_Depto"), u"20"_s);
    Pesquisar();
    EXPECT_TRUE(Mostra(0)) << "another user's request never shows";
}

// ADMIN, as a new user would, asks the support department for a task.
TEST_F(SolicitacaoTarefas, NovoPedidoParaODepartamento)
{
    Logar(kUsuario);
    Abrir();
    Clicar(C("Btn_Novo"));
    Digitar(C<QLineEdit>("DBBtnEd_Empresa"), u"503"_s);
    Digitar(C<QLineEdit>("DBBtnEd_Depto"), u"10"_s);
    Digitar(C<QLineEdit>("DBEd_Assunto"), u"importar clientes"_s);
    auto *descricao = C<QPlainTextEdit>("DBMmo_Descricao");
    descricao->setFocus();
    QTest::keyClicks(descricao, u"Importar a planilha de clientes."_s);
    Clicar(C("Btn_Gravar"));
    EXPECT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select FK_USUARIO || '|' || FK_EMPRESA || '|' || FK_DEPARTAMENTO || '|' || ASSUNTO || '|' || "
              "STATUS from TAREFA_SUPORTE"_s)
            .AsString(),
        u"3|503|10|IMPORTAR CLIENTES|0"_s);
}

TEST_F(SolicitacaoTarefas, EditarSoAguardandoEExcluirNuncaEmExecucaoOuFinalizada)
{
    Abrir();
    Clicar(C("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Não existe nenhum registro para ser excluido"_s));
    Clicar(C("Btn_Editar"));
    EXPECT_FALSE(FTela->EmEdicao()) << "an empty list has nothing to edit";

    Tarefa(2, 10, 0, 500, u"FINALIZADA"_s, kAna);
    Tarefa(1, 10, 0, 500, u"EXECUTANDO"_s, kAna);
    const char *recusas[] = { "Não é possivel excluir um registro Em Execução",
        "Não é possivel excluir um registro Finalizado" };
    for (int linha : { 0, 1 }) {
        ClicarAba(C<QTabWidget>("PgCtrl_Cadastro"), 0);
        Pesquisar();
        ASSERT_TRUE(Mostra(2));
        ClicarLinha(Grade(), linha);
        Dialogos.clear();
        Clicar(C("Btn_Editar"));
        EXPECT_TRUE(Mostrou(u"Não é possivel editar um registo que o status seja diferente de Aguardando"_s));
        EXPECT_FALSE(FTela->EmEdicao());
        Dialogos.clear();
        ClicarAba(C<QTabWidget>("PgCtrl_Cadastro"), 0);
        ClicarLinha(Grade(), linha);
        Clicar(C("Btn_Excluir"));
        EXPECT_TRUE(Mostrou(QString::fromUtf8(recusas[linha]))) << Dialogos.join(u'\n').toStdString();
    }
    EXPECT_EQ(Contar(u"TAREFA_SUPORTE"_s), 2);

    const int aguardando = Tarefa(0, 10, 0, 500, u"AGUARDANDO"_s, kAna);
    ClicarAba(C<QTabWidget>("PgCtrl_Cadastro"), 0);
    Pesquisar();
    ASSERT_TRUE(Mostra(3));
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Editar"));
    EXPECT_TRUE(FTela->EmEdicao());
    Clicar(C("Btn_Cancelar"));
    ClicarAba(C<QTabWidget>("PgCtrl_Cadastro"), 0);
    ClicarLinha(Grade(), 0);
    Clicar(C("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_SUPORTE where ID = %1"_s.arg(aguardando)).AsInteger(), 0);
}

TEST_F(SolicitacaoTarefas, ArquivoDe7MiBRecusadoAoGravar)
{
    const QString grande = Arquivo(u"Planilha.xlsx"_s, qint64(7) * 1024 * 1024);
    Abrir();
    Clicar(C("Btn_Novo"));
    Digitar(C<QLineEdit>("DBBtnEd_Empresa"), u"500"_s);
    Digitar(C<QLineEdit>("DBBtnEd_Depto"), u"10"_s);
    auto *descricao = C<QPlainTextEdit>("DBMmo_Descricao");
    descricao->setFocus();
    QTest::keyClicks(descricao, u"Importar a planilha."_s);
    Digitar(C<QLineEdit>("BtnEd_Arquivo"), grande);
    Clicar(C("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"O Arquivo anexado não pode ser maior que 5mb!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Contar(u"TAREFA_SUPORTE"_s), 0);
}

class ConsultaTarefas : public TelaTarefas<TfCns_TarefaSuporte> {
protected:
    QAbstractItemView *Grade() { return TelaTarefas::Grade("Grd_Tarefas"); }
    // Searches and waits for the grid to show pLinhas rows.
    bool Pesquisar(int pLinhas)
    {
        Clicar(C("Btn_Pesquisar"));
        return QTest::qWaitFor([this, pLinhas] { return Grade()->model() && Linhas(Grade()) == pLinhas; });
    }
    void Data(const char *pNome, const QString &pTexto)
    {
        auto *edit = C<QLineEdit>(pNome);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }
};

TEST_F(ConsultaTarefas, TodosListaTudoEUmaDataSoNaoFiltraPeriodo)
{
    Tarefa(0, 10, 0, 500, u"A"_s, kAna);
    Tarefa(1, 20, 0, 501, u"B"_s, kUsuario);
    Tarefa(2, 10, 0, 502, u"C"_s, kUsuario);
    Executar(u"update TAREFA_SUPORTE set DATA_HORA = '2025-01-10 09:00:00' where ASSUNTO = 'A'"_s);
    Abrir();
    EXPECT_EQ(C<QComboBox>("CmbBox_Status")->currentText(), u"Todos"_s);
    EXPECT_EQ(C<QComboBox>("CmbBox_Tipo")->currentText(), u"Todos"_s);
    EXPECT_TRUE(Pesquisar(3));
    Data("MskEd_DataIni", u"01/01/2025"_s);
    EXPECT_TRUE(Pesquisar(3)) << "one date alone filters nothing";
    Data("MskEd_DataFim", u"31/01/2025"_s);
    EXPECT_TRUE(Pesquisar(1));
    Data("MskEd_DataIni", u"01/02/2025"_s);
    EXPECT_TRUE(Pesquisar(3)) << "a period that ends before it starts filters nothing";
    Escolher(C<QComboBox>("CmbBox_Status"), u"Executando"_s);
    EXPECT_TRUE(Pesquisar(1));
    Clicar(C("Btn_LimparPesquisa"));
    EXPECT_EQ(C<QComboBox>("CmbBox_Status")->currentText(), u"Todos"_s);
    EXPECT_TRUE(Pesquisar(3));
}

TEST_F(ConsultaTarefas, UsuarioBloqueadoOuSemFuncionarioSaiDaCaixa)
{
    Executar(u"update SYS_USUARIO set STATUS = 1 where ID = %1"_s.arg(kCarla));
    Abrir();
    for (const int usuario : { kCarla, kDiego }) {
        Digitar(C<QLineEdit>("BtnEd_Usuario"), QString::number(usuario));
        C<QLineEdit>("Ed_Assunto")->setFocus();
        EXPECT_TRUE(C<QLineEdit>("BtnEd_Usuario")->text().isEmpty()) << usuario;
    }
    Digitar(C<QLineEdit>("BtnEd_Usuario"), QString::number(kAna));
    C<QLineEdit>("Ed_Assunto")->setFocus();
    EXPECT_EQ(C<QLabel>("Lbl_Usuario")->text(), u"ANA"_s);
}

TEST_F(ConsultaTarefas, DuploCliqueMostraODetalhe)
{
    Tarefa(0, 10, 101, 500, u"DETALHADA"_s, kUsuario);
    Abrir();
    ASSERT_TRUE(Pesquisar(1));
    QString assunto;
    FModais.Adicionar([&assunto](QWidget &pJanela) {
        auto *rotulo = pJanela.findChild<QLabel *>(u"DBLbl_Assunto"_s);
        EXPECT_TRUE(QTest::qWaitFor([rotulo] { return !rotulo->text().isEmpty(); }));
        assunto = rotulo->text();
        EXPECT_EQ(pJanela.windowTitle(), u"Detalhe da Tarefa do Suporte"_s);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    DuploCliqueVisivel(Grade(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return FModais.Esgotadas(); }));
    EXPECT_EQ(assunto, u"DETALHADA"_s);
}

} // namespace
