// The execution screen as the support technicians use it: which waiting tasks each one sees,
// executing one into a task-kind ticket whose attendance opens at once and whose finishing
// finishes the task, the refusal for inactive and blocked customers and their row colours,
// and the observations appended to a task.

#include "TarefaSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "widgets/TPNControles.h"
#include "support/tasks/TCns_ExecutarTarefa.h"
#include "support/tasks/TfOtr_AlterarObservacao.h"
#include "support/tasks/TfOtr_ExecutarTarefa.h"

#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

const QString kBloqueada = u"Empresa Inativa ou Negativada! Não é possível gerar o suporte."_s;

class ExecutarTarefa : public TTarefaSuporteTeste {
protected:
    void TearDown() override
    {
        FTela.reset();
        TTarefaSuporteTeste::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfOtr_ExecutarTarefa>();
        FTela->resize(1200, 800);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }

    TPNButton *Botao(const char *pNome) { return Componente<TPNButton>(*FTela, pNome); }
    QString Rotulo(const char *pNome) { return Componente<QLabel>(*FTela, pNome)->text(); }
    QAbstractItemView *Grade() { return Componente<QAbstractItemView>(*FTela, "Grd_Tarefas"); }

    // The tasks the logged-in user's list holds, oldest first.
    QList<int> Lista()
    {
        std::unique_ptr<TCns_ExecutarTarefa> consulta(TBasePesquisa::Create<TCns_ExecutarTarefa>(nullptr));
        consulta->Abrir();
        QList<int> ids;
        for (TDataSet *linhas = consulta->DtSet(); !linhas->Eof(); linhas->Next())
            ids.prepend(linhas->FieldByName(u"ID"_s).AsInteger());
        return ids;
    }

    // Types pTexto into the observation dialog and presses pBotao.
    void Observar(const QString &pTexto, const char *pBotao)
    {
        FModais.Adicionar([pTexto, pBotao](QWidget &pJanela) {
            auto *memo = pJanela.findChild<QPlainTextEdit *>(u"Mmo_Observacao"_s);
            ASSERT_TRUE(memo);
            memo->setFocus();
            QTest::keyClicks(memo, pTexto);
            QTest::mouseClick(
                pJanela.findChild<QAbstractButton *>(QString::fromLatin1(pBotao)), Qt::LeftButton);
        });
    }

    void Negativacao(int pID, int pCliente, int pOperacao, const QString &pDia)
    {
        Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (%1, %2, "
                 u"%3, '%4 "
                 "10:00:00')"_s.arg(pID)
                     .arg(pCliente)
                     .arg(pOperacao)
                     .arg(pDia));
    }

    void MostrarDados(int pLinha = 0)
    {
        ASSERT_TRUE(QTest::qWaitFor([this, pLinha] { return Linhas(Grade()) > pLinha; }));
        DuploCliqueVisivel(Grade(), pLinha);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Rotulo("DBLbl_ID").isEmpty(); }));
    }

    std::unique_ptr<TfOtr_ExecutarTarefa> FTela;
};

TEST_F(ExecutarTarefa, CadaUmVeAsTarefasAguardandoDoSeuDepartamentoLivresOuSuas)
{
    const int livre = Tarefa(0, 10);
    const int daAna = Tarefa(0, 10, 101);
    Tarefa(0, 10, 102);
    const int comercial = Tarefa(0, 20);
    const int comercialDoFabio = Tarefa(0, 20, kFabio);
    Tarefa(1, 10);
    Tarefa(2, 10);
    struct Caso {
        int Usuario;
        QList<int> Ve;
    };
    const Caso casos[] = {
        { kAna, { livre, daAna } },
        { kDiego, { livre, comercial } }, // no employee: only tasks without a responsible
        { kUsuarioFabio, { livre, comercial, comercialDoFabio } }, // no department: every one
    };
    for (const Caso &caso : casos) {
        Logar(caso.Usuario);
        EXPECT_EQ(Lista(), caso.Ve) << caso.Usuario;
    }
}

// ADMIN asks the support department; Ana of that department executes the task.
TEST_F(ExecutarTarefa, ExecutarAbreOAtendimentoDoTicketDaTarefaQueFinalizaATarefa)
{
    Logar(kUsuario);
    {
        auto pedido = Novo<TCad_TarefaSuporte>();
        pedido->Incluir();
        pedido->Campo(u"FK_EMPRESA"_s)->SetAsInteger(kClienteLivre);
        pedido->Campo(u"FK_DEPARTAMENTO"_s)->SetAsInteger(10);
        pedido->Campo(u"ASSUNTO"_s)->SetAsString(u"IMPORTAR CLIENTES"_s);
        pedido->Campo(u"DESCRICAO"_s)->SetAsString(u"Importar a planilha de clientes."_s);
        pedido->Gravar();
        pedido->SendToDB();
    }
    Entrar(kAna, 101, 3);
    Abrir();
    MostrarDados();
    EXPECT_EQ(Rotulo("DBLbl_EmpresaNome"), u"OFICINA SOLO"_s);
    EXPECT_EQ(Rotulo("DBLbl_Assunto"), u"IMPORTAR CLIENTES"_s);
    Clicar(Botao("Btn_ExecutarTarefa"));

    ASSERT_TRUE(QTest::qWaitFor([] { return !Janelas().isEmpty(); })) << Dialogos.join(u'\n').toStdString();
    const int suporte = Valor(u"select FK_NEW_SUPORTE from TAREFA_SUPORTE"_s).AsInteger();
    const QString protocolo
        = Valor(u"select PROTOCOLO from NEW_SUPORTE where ID = %1"_s.arg(suporte)).AsString();
    EXPECT_NE(Janela(T_NovoSuporteMultiplo::Prefixo(T_NovoSuporteMultiplo::kTarefa) + protocolo), nullptr);
    EXPECT_EQ(Valor(u"select TIPO_SUPORTE || '|' || PROBLEMA from NEW_SUPORTE where ID = %1"_s.arg(suporte))
                  .AsString(),
        u"3|Importar a planilha de clientes."_s);
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_SUPORTE"_s).AsInteger(), 1);
    for (const char *nome :
        { "Btn_ExecutarTarefa", "Btn_AbrirAnexo", "Btn_SalvarAnexo", "Btn_AddObservacao" })
        EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;

    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(suporte) });
    ticket->Editar();
    ticket->Campo(u"STATUS"_s)->SetAsInteger(3);
    ticket->Gravar();
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_SUPORTE"_s).AsInteger(), 2);

    ClicarAba(Componente<QTabWidget>(*FTela, "PgCtrl_Tarefas"), 0);
    Clicar(Botao("Btn_Atualizar"));
    EXPECT_EQ(Linhas(Grade()), 0) << "an executed task leaves the list";
}

TEST_F(ExecutarTarefa, ClienteInativoOuNegativadoNaoTemTarefaExecutada)
{
    Negativacao(1, 501, 1, u"2026-01-01"_s);
    Negativacao(2, 501, 0, u"2026-02-01"_s);
    Tarefa(0, 10, 0, 502);
    Tarefa(0, 10, 0, 501);
    Abrir();
    for (int linha : { 0, 1 }) {
        ClicarAba(Componente<QTabWidget>(*FTela, "PgCtrl_Tarefas"), 0);
        MostrarDados(linha);
        Dialogos.clear();
        Clicar(Botao("Btn_ExecutarTarefa"));
        EXPECT_TRUE(Mostrou(kBloqueada)) << linha;
    }
    EXPECT_EQ(Contar(u"NEW_SUPORTE"_s), 0);
    EXPECT_EQ(Valor(u"select max(STATUS) from TAREFA_SUPORTE"_s).AsInteger(), 0);
    EXPECT_TRUE(Botao("Btn_ExecutarTarefa")->isEnabled());
}

// The newest row comes first: the customer both inactive and blocked, then the one only blocked.
TEST_F(ExecutarTarefa, InativoPintaDeAzulMesmoNegativado)
{
    Negativacao(1, 501, 0, u"2026-02-01"_s);
    Negativacao(2, 502, 0, u"2026-02-01"_s);
    Tarefa(0, 10, 0, 500);
    Tarefa(0, 10, 0, 501);
    Tarefa(0, 10, 0, 502);
    Abrir();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Grade()) == 3; }));
    Grade()->clearSelection();
    const QImage imagem = Grade()->viewport()->grab().toImage();
    const int coluna = qobject_cast<QTableView *>(Grade())->horizontalHeader()->logicalIndex(0);
    const auto fundo = [&](int pLinha) {
        const QRect celula = Grade()->visualRect(Grade()->model()->index(pLinha, coluna));
        return imagem.pixelColor(celula.right() - 2, celula.center().y());
    };
    EXPECT_EQ(fundo(0), QColor(166, 202, 240));
    EXPECT_EQ(fundo(1), QColor(255, 149, 149));
    EXPECT_EQ(fundo(2), QColor(Qt::white));
}

TEST_F(ExecutarTarefa, ObservacaoCanceladaOuEmBrancoNaoMudaNada)
{
    Tarefa(0, 10);
    Abrir();
    MostrarDados();
    const QString antes = Valor(u"select DESCRICAO from TAREFA_SUPORTE"_s).AsString();
    Observar(u"Ligar antes"_s, "Btn_Cancelar");
    Clicar(Botao("Btn_AddObservacao"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return FModais.Esgotadas(); }));
    Observar(u"   "_s, "Btn_Gravar");
    Clicar(Botao("Btn_AddObservacao"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return FModais.Esgotadas(); }));
    EXPECT_EQ(Valor(u"select DESCRICAO from TAREFA_SUPORTE"_s).AsString(), antes);
    EXPECT_EQ(Componente<QPlainTextEdit>(*FTela, "DBMmo_Descricao")->toPlainText(), antes);

    Observar(u"  Cliente pediu para ligar antes.  "_s, "Btn_Gravar");
    Clicar(Botao("Btn_AddObservacao"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return FModais.Esgotadas(); }));
    const QString hoje = QDate::currentDate().toString(u"dd/MM/yyyy"_s);
    EXPECT_EQ(Valor(u"select DESCRICAO from TAREFA_SUPORTE"_s).AsString(),
        antes + u"\r\rObservacao do tecnico responsavel (ANA)("_s + hoje
            + u"):\rCliente pediu para ligar antes."_s);
    EXPECT_TRUE(Mostrou(u"Observação adicionada com sucesso."_s));
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(ExecutarTarefa, GetTarefaSuporteForaDoAlcanceDeixaAListaVazia)
{
    const int minha = Tarefa(0, 10);
    const int outra = Tarefa(0, 20);
    Abrir();
    FTela->GetTarefaSuporte(outra);
    EXPECT_EQ(Linhas(Grade()), 0);
    EXPECT_TRUE(Rotulo("DBLbl_ID").isEmpty());
    FTela->GetTarefaSuporte(minha);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Rotulo("DBLbl_ID") == QString::number(minha); }))
        << "already on Dados, the task still loads";
}

} // namespace
