// The documentation screen as a person uses it, offscreen on an embedded database: the default
// version, starting with F2 (written at once, kept by a cancel), the upper-case link saved with
// F10, finishing and deleting with the task's flag checked after each, the refusals shown by the
// exception display, and a user without the rights changing nothing.

#include "TarefaTeste.h"

#include "development/tasks/TCad_TarefaDocumentacao.h"
#include "development/tasks/TfCad_TarefaDocumentacao.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Version 21 is the newest, so 20, where the tasks are, is the default.
class TelaDocumentacao : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        Executar(u"update CADASTRO set FANTASIA = RAZAO_SOCIAL, TIPO_SISTEMA = 0"_s);
        Executar(u"insert into VERSAO (ID, DESCRICAO) values (21, '1.1')"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TTarefaTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_TarefaDocumentacao>();
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int Pagina() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(); }
    // The task pTarefa searched by its id and chosen in the list.
    void Escolher(int pTarefa)
    {
        Digitar(FTela->Ed_TarefaID, QString::number(pTarefa));
        Clicar(Botao("BtBtn_Pesquisar"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }))
            << Linhas(Lista()) << " " << Dialogos.join(u'\n').toStdString();
        ClicarLinha(Lista(), 0);
    }
    Variant Doc(const char *pColuna, int pTarefa)
    {
        return Valor(u"select %1 from TAREFA_DOCUMENTACAO where FK_TAREFA = %2"_s.arg(QLatin1String(pColuna))
                         .arg(pTarefa));
    }
    int Flag(int pTarefa)
    {
        return Valor(u"select DOCUMENTADO from TAREFA where ID = %1"_s.arg(pTarefa)).AsInteger();
    }
    int Docs(int pTarefa)
    {
        return Valor(u"select count(*) from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s.arg(pTarefa))
            .AsInteger();
    }
    int Tarefa(int pStatus)
    {
        const int id = TarefaGravada(pStatus);
        Executar(u"update TAREFA set DOCUMENTADO = 0 where ID = %1"_s.arg(id));
        return id;
    }
    void Documentacao(int pTarefa, int pStatus, int pUsuario)
    {
        Executar(u"insert into TAREFA_DOCUMENTACAO (ID, FK_TAREFA, FK_USUARIO, STATUS, DATA_HORA_INICIO) "
                 "values (gen_id(GEN_TAREFA_DOCUMENTACAO, 1), %1, %2, %3, current_timestamp)"_s.arg(pTarefa)
                     .arg(pUsuario)
                     .arg(pStatus));
    }

    std::unique_ptr<TfCad_TarefaDocumentacao> FTela;
};

TEST_F(TelaDocumentacao, StartedWithF2SavedFinishedAndDeletedWithTheTaskFlagFollowing)
{
    const int tarefa = Tarefa(9);
    Tarefa(8);
    TarefaGravada(4); // not finished: never listed
    AbrirTela();
    EXPECT_EQ(FTela->BtnEd_Versao->text(), u"20"_s) << "the version before the newest";
    EXPECT_EQ(FTela->Lbl_Versao->text(), u"1.0"_s);
    EXPECT_EQ(FTela->CmbBox_TipoRequisicao->currentText(), u"Nova Função"_s);
    EXPECT_FALSE(FTela->CmbBox_TipoRequisicao->isEnabled());
    EXPECT_EQ(FTela->CmbBox_Tipo->currentText(), u"Genérico"_s);
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Todos"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 2; })) << Linhas(Lista());

    Escolher(tarefa);
    QTest::keyClick(FTela->Ed_TarefaID, Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_EQ(Docs(tarefa), 1) << "written at once";
    EXPECT_EQ(Doc("STATUS", tarefa).AsInteger(), TDocStatusDocIniciada);
    EXPECT_EQ(Doc("FK_USUARIO", tarefa).AsInteger(), kUsuario);
    EXPECT_EQ(FTela->DBLbl_NomeUsuario->text(), u"ADMIN"_s);
    EXPECT_FALSE(Botao("Btn_Finalizar")->isEnabled());

    // Cancelling right after the start keeps the row in production.
    FSim = true;
    QTest::keyClick(FTela->DBEd_Link, Qt::Key_F9);
    EXPECT_TRUE(Mostrou(u"Deseja realmente cancelar a inclusão ou as alterações nesse registro?"_s));
    ASSERT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Docs(tarefa), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }));

    // Another start is refused; an edit saves the link in upper case.
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(Mostrou(u"Documentação já está em produção, para alterar clique em Editar!"_s))
        << Dialogos.join(u'\n').toStdString();
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    Digitar(FTela->DBEd_Link, u"wiki/nota"_s);
    QTest::keyClick(FTela->DBEd_Link, Qt::Key_F10);
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Doc("LINK", tarefa).AsString(), u"WIKI/NOTA"_s);

    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }));
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Documentação finalizada!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Doc("STATUS", tarefa).AsInteger(), TDocStatusDocFinalizada);
    EXPECT_FALSE(Doc("DATA_HORA_FIM", tarefa).IsNull());
    EXPECT_EQ(Flag(tarefa), 1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }));
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Editar"));
    EXPECT_TRUE(
        Mostrou(u"Não é possivel editar uma documentação que já esteja Finalizada/Não Documentada!"_s));
    EXPECT_FALSE(FTela->EmEdicao());

    // A "no" stops on the documentation shown, the list as it was; a "yes" deletes it and resets
    // the flag.
    FSim = false;
    Dialogos.clear();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"a Documentacao"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Docs(tarefa), 1);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_EQ(Linhas(Lista()), 1);
    Escolher(tarefa);
    FSim = true;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Docs(tarefa), 0);
    EXPECT_EQ(Flag(tarefa), 0);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(Linhas(Lista()), 0) << "the list is closed";
}

// The cell of task pTarefa's row under the column titled pTitulo, scrolled into view, as painted.
QColor CorPintada(TPNGrid *pLista, int pTarefa, const QString &pTitulo)
{
    const QAbstractItemModel *modelo = pLista->model();
    int coluna = -1;
    int colunaId = -1;
    for (int i = 0; i < modelo->columnCount(); ++i) {
        if (pLista->isColumnHidden(i))
            continue;
        const QString titulo = modelo->headerData(i, Qt::Horizontal).toString();
        if (titulo == pTitulo)
            coluna = i;
        if (titulo == u"Tarefa ID"_s)
            colunaId = i;
    }
    for (int linha = 0; coluna >= 0 && colunaId >= 0 && linha < modelo->rowCount(); ++linha)
        if (modelo->index(linha, colunaId).data().toInt() == pTarefa) {
            const QModelIndex celula = modelo->index(linha, coluna);
            pLista->scrollTo(celula);
            const QRect area = pLista->visualRect(celula);
            const QImage imagem = pLista->viewport()->grab().toImage();
            // Beside the text, clear of the grid lines.
            return imagem.pixelColor(QPoint(area.right() - 3, area.top() + 3));
        }
    return {};
}

// Every row by its task's status, "Tarefa" and "Observação" by its documentation's, with the
// six colours named below the list.
TEST_F(TelaDocumentacao, TheListPaintsTheTaskAndTheDocumentationStatesAndNamesTheSixColours)
{
    struct TCaso {
        int StatusTarefa;
        int Documentacao; // -1: none
        QString Linha;
        QString Documento;
    };
    const TCaso casos[] = {
        { 8, -1, u"#ffb164"_s, u"#c0c0c0"_s },
        { 9, TDocStatusDocIniciada, u"#c0dcc0"_s, u"#0da4dd"_s },
        { 8, TDocStatusDocFinalizada, u"#ffb164"_s, u"#6ccf5f"_s },
        { 9, TDocStatusNaoDocumenta, u"#c0dcc0"_s, u"#ff9595"_s },
    };
    QList<int> tarefas;
    for (const TCaso &caso : casos) {
        tarefas << Tarefa(caso.StatusTarefa);
        if (caso.Documentacao >= 0)
            Documentacao(tarefas.constLast(), caso.Documentacao, kUsuario);
    }
    AbrirTela();
    FTela->resize(1400, 700);
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 4; })) << Linhas(Lista());
    for (qsizetype i = 0; i < tarefas.size(); ++i) {
        const TCaso &caso = casos[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(CorPintada(Lista(), tarefas[i], u"Assunto"_s).name(), caso.Linha);
        EXPECT_EQ(CorPintada(Lista(), tarefas[i], u"Empresa"_s).name(), caso.Linha);
        EXPECT_EQ(CorPintada(Lista(), tarefas[i], u"Tarefa"_s).name(), caso.Documento);
        EXPECT_EQ(CorPintada(Lista(), tarefas[i], u"Observação"_s).name(), caso.Documento);
    }

    QStringList legenda;
    for (const QLabel *rotulo : FTela->findChildren<QLabel *>())
        if (rotulo->isVisibleTo(FTela.get()))
            legenda << rotulo->text();
    for (const QString &texto : { u"Tarefa Aguardando Versão"_s, u"Tarefa Disponivel"_s, u"Aguardando Doc."_s,
             u"Doc. Em Produção"_s, u"Documentada"_s, u"Não Documentada"_s })
        EXPECT_TRUE(legenda.contains(texto))
            << texto.toStdString() << " in " << legenda.join(u'|').toStdString();
}

// Each refusal is shown and changes nothing.
TEST_F(TelaDocumentacao, TheRefusalsAreShownAndWriteNothing)
{
    const int semDoc = Tarefa(9);
    const int outro = Tarefa(9);
    Documentacao(outro, TDocStatusDocIniciada, kPedro);
    AbrirTela();

    struct TCaso {
        const char *Botao;
        int Tarefa;
        QString Mensagem;
    };
    const TCaso casos[] = {
        { "Btn_Novo", 0,
            u"Para realizar uma nova documentação é necessário pesquisar e selecionar uma tarefa!"_s },
        { "Btn_Editar", 0,
            u"Para editar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s },
        { "Btn_Finalizar", 0,
            u"Para finalizar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s },
        { "Btn_NaoDocumentada", 0, u"Por favor pesquise e selecione uma tarefa!"_s },
        { "Btn_Editar", semDoc, u"A documentação não foi iniciada, para iniciar clique em Novo!"_s },
        { "Btn_Finalizar", semDoc, u"A documentação não foi iniciada, para iniciar clique em Novo!"_s },
        { "Btn_Excluir", semDoc, u"Não é possível excluir pois a Documentação não foi iniciada!"_s },
        { "Btn_Finalizar", outro, u"Não é possivel finalizar uma documentação de outro usuário!"_s },
        { "Btn_NaoDocumentada", outro, u"Não é possivel alterar uma documentação de outro usuário!"_s },
    };
    for (const TCaso &caso : casos) {
        Clicar(Botao("BtBtn_LimparPesquisa"));
        if (caso.Tarefa != 0)
            Escolher(caso.Tarefa);
        Dialogos.clear();
        Clicar(Botao(caso.Botao));
        EXPECT_TRUE(Mostrou(caso.Mensagem)) << caso.Botao << " " << Dialogos.join(u'\n').toStdString();
        EXPECT_FALSE(FTela->EmEdicao()) << caso.Botao;
    }
    EXPECT_EQ(Docs(semDoc), 0);
    EXPECT_EQ(Doc("STATUS", outro).AsInteger(), TDocStatusDocIniciada);
    EXPECT_EQ(Flag(outro), 0);

    // Anyone may edit a documentation in production.
    Clicar(Botao("BtBtn_LimparPesquisa"));
    Escolher(outro);
    Clicar(Botao("Btn_Editar"));
    EXPECT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
}

// PAULO, no administrator, may look but neither start, edit nor delete.
TEST_F(TelaDocumentacao, AUserWithoutTheRightsChangesNothing)
{
    const int tarefa = Tarefa(9);
    const int iniciada = Tarefa(9);
    Documentacao(iniciada, TDocStatusDocIniciada, kPaulo);
    EntrarSemDireitos(u"TfCad_TarefaDocumentacao"_s);
    AbrirTela();

    Escolher(tarefa);
    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela->Ed_TarefaID, Qt::Key_F2);
    EXPECT_FALSE(FTela->EmEdicao());
    Clicar(Botao("BtBtn_LimparPesquisa"));
    Escolher(iniciada);
    QTest::mouseClick(Botao("Btn_Excluir"), Qt::LeftButton);
    QTest::mouseClick(Botao("Btn_Editar"), Qt::LeftButton);
    EXPECT_FALSE(FTela->EmEdicao());

    EXPECT_EQ(Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 4) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Docs(tarefa), 0);
    EXPECT_EQ(Docs(iniciada), 1);
    TPermissaoPadrao::INICIALIZAR();
}

} // namespace
