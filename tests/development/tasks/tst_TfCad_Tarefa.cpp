// The task solicitation screen as a person uses it, offscreen on an embedded database (logged
// in as 3 ADMIN): a task registered from the fields, its request template and reference; the
// list of one's own tasks and its filters; the status rules of edit, delete, item save and
// rename; the save's refusals, the referenced-task tab and the quote link; loading from an alert; and the
// tasks prepared from a technical call and from a quote.

#include "TarefaTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaTarefa : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FTela = std::make_unique<TfCad_Tarefa>();
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
    }
    void TearDown() override
    {
        if (FTela && FTela->EmEdicao()) {
            FSim = true;
            FTela->Btn_CancelarClick();
        }
        FTela.reset();
        TTarefaTeste::TearDown();
    }

    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    int Pagina() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(); }

    void Pesquisar()
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        // The grid shows the rows once the query's change reaches its model; an empty list
        // has nothing to wait for.
        QTest::qWaitFor([this] { return Linhas(Lista()) > 0; }, 300);
    }
    // The model column titled pTitulo: the grid shows its columns in its own order.
    int Coluna(const QString &pTitulo) const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == pTitulo)
                return coluna;
        return -1;
    }
    QList<int> Listados() const
    {
        QList<int> ids;
        const QAbstractItemModel *modelo = Lista()->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            ids << modelo->index(linha, Coluna(u"ID"_s)).data().toString().remove(u'.').toInt();
        return ids;
    }
    // The row of task pId chosen in the list, after a search by its id.
    void Selecionar(int pId)
    {
        Digitar(FTela->Ed_ID, QString::number(pId));
        Pesquisar();
        ASSERT_EQ(Listados(), QList<int> { pId }) << Dialogos.join(u'\n').toStdString();
        ClicarLinha(Lista(), 0);
    }
    void Codigo(TPNButtonEdit *pEdit, int pCodigo)
    {
        Digitar(pEdit, QString::number(pCodigo));
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    // Customer, version, system, team, an "Erro" with impact and incidence, and a subject.
    void PreencherTarefa()
    {
        Codigo(FTela->DBBtnEd_Cliente, 500);
        Codigo(FTela->DBBtnEd_Versao, 20);
        Codigo(FTela->DBBtnEd_Sistema, 10);
        Codigo(FTela->DBBtnEd_Equipe, 1);
        Escolher(FTela->DBCmb_Tipo, u"Erro"_s);
        Escolher(FTela->DBCmb_Impacto, u"3"_s);
        Escolher(FTela->DBCmb_Incidencia, u"2"_s);
        Digitar(FTela->DBEd_Assunto, u"nota nao sai"_s);
    }
    void NovoItem(const QString &pTexto)
    {
        Clicar(FTela->Btn_ItemNovo);
        FTela->DBMm_Solicitacao->setFocus();
        QTest::keyClick(FTela->DBMm_Solicitacao, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(FTela->DBMm_Solicitacao, pTexto);
        Clicar(FTela->Btn_ItemGravar);
    }
    int TarefaDe(int pUsuario, int pStatus)
    {
        const int id = TarefaGravada(pStatus);
        Executar(u"update TAREFA set FK_USUARIO = %1 where ID = %2"_s.arg(pUsuario).arg(id));
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO) values "
                 "(gen_id(GEN_TAREFA_ITEM, 1), %1, 0, 'PEDIDO %1')"_s.arg(id));
        return id;
    }
    // The bound controls show a change once the events reach them.
    static void Mostrar() { QTest::qWait(250); }
    template <class TCondicao> static bool Ate(TCondicao pCondicao)
    {
        return QTest::qWaitFor(pCondicao, 3000);
    }

    std::unique_ptr<TfCad_Tarefa> FTela;
};

// ---- registering and listing --------------------------------------------------------------------

TEST_F(TelaTarefa, UmaTarefaDigitadaComItemEReferenciaEGravadaComTudo)
{
    const int referida = TarefaDe(kUsuario, 0);
    Clicar(Botao("Btn_Novo"));
    EXPECT_EQ(Pagina(), 1);
    PreencherTarefa();
    EXPECT_TRUE(FTela->DBCmb_Impacto->isEnabled());
    Clicar(FTela->Btn_ItemNovo);
    Mostrar();
    // A new request of an error starts with the error template.
    EXPECT_TRUE(FTela->DBMm_Solicitacao->toPlainText().startsWith(u"Ambiente: \n\nCaminho: "_s))
        << FTela->DBMm_Solicitacao->toPlainText().toStdString();
    QTest::keyClicks(FTela->DBMm_Solicitacao, u"TRAVA"_s);
    Clicar(FTela->Btn_ItemGravar);
    Clicar(FTela->Btn_RefIncluir);
    Codigo(FTela->DBBtnEd_TarefaRef, referida);
    Digitar(FTela->DBEd_DescricaoRef, u"mesma nota"_s);
    Clicar(FTela->Btn_RefGravar);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    const int id = Valor(u"select max(ID) from TAREFA"_s).AsInteger();
    EXPECT_EQ(Valor(u"select FK_USUARIO || ':' || STATUS || ':' || TIPO || ':' || ASSUNTO || ':' || "
                    "QTDE_REFERENCIA || ':' || FK_EQUIPE from TAREFA where ID = %1"_s.arg(id))
                  .AsString(),
        u"3:0:0:NOTA NAO SAI:1:1"_s);
    EXPECT_EQ(
        Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1 and DESCRICAO_SOLICITACAO containing 'TRAVA'"_s.arg(id)),
        1);
    EXPECT_EQ(Valor(u"select FK_TAREFA_REFERENCIADA || ':' || DESCRICAO from TAREFA_REFERENCIADA where "
                    "FK_TAREFA = %1"_s.arg(id))
                  .AsString(),
        u"%1:MESMA NOTA"_s.arg(referida));
    // The search runs again: the new task is listed with the others of the user.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listados().contains(id); }, 1000));
}

TEST_F(TelaTarefa, AListaTemSoAsTarefasDoUsuarioEUmaDataSoNaoFiltra)
{
    const int minha = TarefaDe(kUsuario, 0);
    const int reprovada = TarefaDe(kUsuario, 2);
    TarefaDe(kPedro, 0);
    Pesquisar();
    EXPECT_EQ(Listados().size(), 2);
    EXPECT_TRUE(Listados().contains(minha) && Listados().contains(reprovada));
    // A date of the period alone filters nothing; a period far away filters everything.
    Digitar(FTela->MskEd_Inicial, u"01012000"_s);
    Pesquisar();
    EXPECT_EQ(Listados().size(), 2);
    Digitar(FTela->MskEd_Final, u"02012000"_s);
    Pesquisar();
    EXPECT_TRUE(Listados().isEmpty());
    // The status filter.
    Clicar(Botao("BtBtn_LimparPesquisa"));
    Escolher(FTela->CmbBox_Status, u"Análise Reprovada"_s);
    Pesquisar();
    EXPECT_EQ(Listados(), QList<int> { reprovada });
}

// The "Programador" filter names only an active user whose person is an employee; any other code
// is emptied with its name.
TEST_F(TelaTarefa, OProgramadorDoFiltroSoSeNomeiaComoFuncionarioAtivo)
{
    Executar(u"update CADASTRO set CHK_FUNCIONARIO = 'N' where ID = 121"_s);
    Executar(u"update SYS_USUARIO set STATUS = 1 where ID = %1"_s.arg(kOtavio));
    const std::pair<int, QString> casos[] = {
        { kPedro, u"PEDRO"_s }, // active employee
        { kPaulo, QString() }, // his person (121) is no employee
        { kLuiza, QString() }, // no person at all
        { kOtavio, QString() }, // inactive user
    };
    auto *rotulo = FTela->findChild<TPNLabel *>(u"Lbl_Usuario"_s);
    ASSERT_TRUE(rotulo);
    for (const auto &[usuario, nome] : casos) {
        SCOPED_TRACE(usuario);
        Codigo(FTela->BtnEd_Usuario, usuario);
        EXPECT_EQ(rotulo->text(), nome);
        EXPECT_EQ(FTela->BtnEd_Usuario->text(), nome.isEmpty() ? QString() : QString::number(usuario));
    }
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaTarefa, UmIdQueNaoEhNumeroDaUmaMensagemClara)
{
    TarefaDe(kUsuario, 0);
    Digitar(FTela->Ed_ID, u"12A"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    EXPECT_TRUE(Mostrou(u"O ID informado não é um número válido!"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaTarefa, ALinhaTemACorDoStatus)
{
    const int reprovada = TarefaDe(kUsuario, 2);
    Selecionar(reprovada);
    const QImage imagem = Lista()->viewport()->grab().toImage();
    const QRect celula = Lista()->visualRect(Lista()->model()->index(0, Coluna(u"Assunto"_s)));
    EXPECT_EQ(imagem.pixelColor(celula.center() + QPoint(celula.width() / 3, 0)).name(), u"#ff9595"_s);
}

// ---- status rules ------------------------------------------------------------------------------

TEST_F(TelaTarefa, EditarEExcluirSeguemOStatus)
{
    struct TCaso {
        int Status;
        bool Edita;
        bool Exclui;
    };
    for (const TCaso &caso : { TCaso { 0, true, true }, TCaso { 1, false, false }, TCaso { 2, true, false },
             TCaso { 3, true, false }, TCaso { 5, false, false }, TCaso { 9, false, false } }) {
        SCOPED_TRACE(caso.Status);
        const int id = TarefaDe(kUsuario, caso.Status);
        Selecionar(id);
        Dialogos.clear();
        Clicar(Botao("Btn_Editar"));
        EXPECT_EQ(FTela->EmEdicao(), caso.Edita);
        if (!caso.Edita) {
            EXPECT_TRUE(Mostrou(
                u"Não é possivel Editar uma Tarefa que não esteja em: Aguardando Analise/ReAnalise Reprovada"_s));
        }
        if (FTela->EmEdicao())
            Clicar(Botao("Btn_Cancelar"));
        Selecionar(id);
        Dialogos.clear();
        FSim = false;
        Clicar(Botao("Btn_Excluir"));
        FSim = true;
        EXPECT_EQ(Mostrou(u"Só é possivel excluir tarefas que estejam Aguardando análise!"_s), !caso.Exclui);
        EXPECT_EQ(Contar(u"TAREFA"_s, u"ID = %1"_s.arg(id)), 1);
    }
}

TEST_F(TelaTarefa, ExcluirLevaReferenciasOrcamentoEAnexosNaMesmaGravacao)
{
    const int id = TarefaDe(kUsuario, 0);
    const int outra = TarefaDe(kUsuario, 0);
    Executar(
        u"insert into TAREFA_REFERENCIADA (ID, FK_TAREFA, FK_TAREFA_REFERENCIADA, TIPO) values (1, %1, %2, 0)"_s
            .arg(id)
            .arg(outra));
    Executar(u"insert into ORCAMENTO_TAREFA (ID, FK_TAREFA, FK_ORCAMENTO) values (1, %1, 1)"_s.arg(id));
    Executar(
        u"insert into TAREFA_ANEXO (ID, FK_TAREFA, FK_USUARIO, DESCRICAO, ANEXO) values (1, %1, 3, 'a.txt', "
        "x'41')"_s.arg(id));
    // The task another one refers to is refused, and nothing of it goes.
    Selecionar(outra);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Não foi possível excluir o Registro"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID = %1"_s.arg(outra)), 1);
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1"_s.arg(outra)), 1);
    EXPECT_EQ(Pagina(), 0);
    // The one that refers goes with its reference, its quote link and its attachment.
    Selecionar(id);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID = %1"_s.arg(id)), 0) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(id)), 0);
    EXPECT_EQ(Contar(u"ORCAMENTO_TAREFA"_s, u"FK_TAREFA = %1"_s.arg(id)), 0);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"FK_TAREFA = %1"_s.arg(id)), 0);
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1"_s.arg(id)), 0);
}

TEST_F(TelaTarefa, GravarItemDeTarefaReprovadaAVoltaParaReanalise)
{
    const int id = TarefaDe(kUsuario, 2);
    Executar(
        u"update TAREFA_ITEM set STATUS = 2, DESCRICAO_SOLICITACAO = 'PEDIDO REPROVADO' where FK_TAREFA = %1"_s
            .arg(id));
    Selecionar(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    // The reproved item is not loaded: a new request starts from its text, then the template
    // of the task's type ("Nova Função").
    Clicar(FTela->Btn_ItemNovo);
    Mostrar();
    EXPECT_TRUE(FTela->DBMm_Solicitacao->toPlainText().startsWith(u"PEDIDO REPROVADO\nCaminho: "_s))
        << FTela->DBMm_Solicitacao->toPlainText().toStdString();
    Clicar(FTela->Btn_ItemGravar);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(id)).AsInteger(), 3);
}

TEST_F(TelaTarefa, GravarSemItemOuComReferenciaPelaMetadeEhRecusado)
{
    Clicar(Botao("Btn_Novo"));
    PreencherTarefa();
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Necessario informar pelo menos uma solicitação!"_s));
    NovoItem(u"X"_s);
    Clicar(FTela->Btn_RefIncluir);
    Clicar(FTela->Btn_RefGravar);
    EXPECT_TRUE(Mostrou(u"Selecione uma tarefa"_s));
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Por favor grave ou cancele a tarefa referenciada primeiro!"_s));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Contar(u"TAREFA"_s, u"1 = 1"_s), 0);
}

// The referenced-task tab: "Alterar" without a row says so, and F5 in the id field opens the
// picker once; closed without a choice, the field stays empty.
TEST_F(TelaTarefa, ATarefaReferenciadaSemLinhaEOSeletorPeloF5)
{
    const int id = TarefaDe(kUsuario, 0);
    Selecionar(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    ClicarAba(FTela->PgCtrl_Detalhes, FTela->PgCtrl_Detalhes->indexOf(FTela->TbSht_Referenciada));
    EXPECT_FALSE(FTela->DBBtnEd_TarefaRef->isEnabled());
    Dialogos.clear();
    Clicar(FTela->Btn_RefAlterar);
    EXPECT_TRUE(Mostrou(u"Selecione um registro para editar!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EditandoReferenciada());

    Clicar(FTela->Btn_RefIncluir);
    ASSERT_TRUE(FTela->EditandoReferenciada());
    EXPECT_EQ(FTela->focusWidget(), FTela->DBBtnEd_TarefaRef);
    QStringList abertas;
    FModais.Adicionar([&abertas](QWidget &pJanela) {
        abertas << QString::fromLatin1(pJanela.metaObject()->className());
        QTest::keyClick(&pJanela, Qt::Key_Escape);
        if (pJanela.isVisible())
            pJanela.close();
    });
    QTest::keyClick(FTela->DBBtnEd_TarefaRef, Qt::Key_F5);
    EXPECT_EQ(abertas, QStringList { u"TfCns_TarefaRef"_s });
    EXPECT_EQ(FModais.Inesperados, 0) << "the picker opens once";
    EXPECT_TRUE(FTela->DBBtnEd_TarefaRef->text().isEmpty());
    Clicar(FTela->Btn_RefCancelar);
    EXPECT_FALSE(FTela->EditandoReferenciada());
    EXPECT_TRUE(FTela->Btn_RefIncluir->isEnabled());
}

TEST_F(TelaTarefa, LimparOCodigoDoOrcamentoTiraOVinculo)
{
    const int id = TarefaDe(kUsuario, 0);
    Executar(u"insert into ORCAMENTO_TAREFA (ID, FK_TAREFA, FK_ORCAMENTO) values (1, %1, 1)"_s.arg(id));
    Selecionar(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    ASSERT_TRUE(Ate([&] { return FTela->DBBtnEd_Orcamento->text() == u"1"_s; }));
    Digitar(FTela->DBBtnEd_Orcamento, QString());
    QTest::keyClick(FTela->DBBtnEd_Orcamento, Qt::Key_Tab);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"ORCAMENTO_TAREFA"_s, u"FK_TAREFA = %1"_s.arg(id)), 0);
}

TEST_F(TelaTarefa, CopiarPreparaUmaNovaTarefaComOPedidoDaOrigem)
{
    const int id = TarefaDe(kUsuario, 0);
    Selecionar(id);
    Clicar(FTela->Btn_Copiar);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Deseja copiar a Tarefa ID: %1"_s.arg(id)));
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Assunto->text() == u"TAREFA %1"_s.arg(id); }))
        << FTela->DBEd_Assunto->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBMm_Solicitacao->toPlainText() == u"PEDIDO %1"_s.arg(id); }))
        << FTela->DBMm_Solicitacao->toPlainText().toStdString();
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ASSUNTO = 'TAREFA %1'"_s.arg(id)), 2);
}

TEST_F(TelaTarefa, LoadTarefaDuranteEdicaoNaoMudaNada)
{
    const int id = TarefaDe(kUsuario, 0);
    const int outra = TarefaDe(kUsuario, 0);
    FTela->LoadTarefa(id, false);
    Mostrar();
    EXPECT_EQ(Pagina(), 1);
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Assunto->text() == u"TAREFA %1"_s.arg(id); }))
        << FTela->DBEd_Assunto->text().toStdString();
    // With the Principal page already showing it still loads the one asked for.
    FTela->LoadTarefa(outra, true);
    Mostrar();
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Assunto->text() == u"TAREFA %1"_s.arg(outra); }))
        << FTela->DBEd_Assunto->text().toStdString();
    ASSERT_TRUE(FTela->EmEdicao());
    Digitar(FTela->DBEd_Assunto, u"MUDADO"_s);
    EXPECT_EQ(Mensagem([&] { FTela->LoadTarefa(id, false); }),
        u"Não foi possível abrir a tarefa gerada pois há uma tarefa sendo Editada!"_s);
    Mostrar();
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Assunto->text() == u"MUDADO"_s; }))
        << FTela->DBEd_Assunto->text().toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
}

// ---- templates and attachment names -------------------------------------------------------------

TEST(TarefaModelo, CadaTipoComSuasLinhas)
{
    EXPECT_EQ(TfCad_Tarefa::Modelo(0).size(), 16);
    EXPECT_EQ(TfCad_Tarefa::Modelo(3), TfCad_Tarefa::Modelo(0));
    EXPECT_EQ(TfCad_Tarefa::Modelo(4), TfCad_Tarefa::Modelo(0));
    EXPECT_EQ(TfCad_Tarefa::Modelo(1).at(7), u"Sugestão de Nova Função: "_s);
    EXPECT_EQ(TfCad_Tarefa::Modelo(5).constLast(), u"Segue Anexo(s): "_s);
    EXPECT_EQ(TfCad_Tarefa::Modelo(6).at(4), u"Campos: "_s);
    EXPECT_EQ(TfCad_Tarefa::Modelo(8).first(), u"Tipo: Layout/ Relatório Dinâmico ID: "_s);
    EXPECT_TRUE(TfCad_Tarefa::Modelo(8).constLast().isEmpty());
    for (int tipo : { 2, 7, -1 })
        EXPECT_TRUE(TfCad_Tarefa::Modelo(tipo).isEmpty()) << tipo;
}

TEST(TarefaRenomear, NomesAceitosERecusados)
{
    struct TCaso {
        const char *Atual;
        const char *Digitado;
        const char *Resultado; // empty: refused with the message
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { "erro.pdf", "relatorio", "relatorio.pdf", "" },
        { "erro.pdf", "  relatorio.txt ", "relatorio.txt", "" },
        { "print", "tela", "tela.jpg", "" },
        { "erro.pdf", "   ", "", "O nome do anexo não pode ser vazio!" },
        { "erro.pdf", ".", "", "Nome de arquivo inválido!" },
        { "erro.pdf", "..", "", "Nome de arquivo inválido!" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        QString resultado;
        QString mensagem;
        try {
            resultado = TfCad_Tarefa::NovoNomeAnexo(
                QString::fromUtf8(caso.Atual), QString::fromUtf8(caso.Digitado));
        } catch (const Exception &E) {
            mensagem = E.Message();
        }
        EXPECT_EQ(resultado, QString::fromUtf8(caso.Resultado));
        EXPECT_EQ(mensagem, QString::fromUtf8(caso.Mensagem));
    }
    for (QChar c : u"\\/:*?\"<>|"_s)
        EXPECT_THROW(TfCad_Tarefa::NovoNomeAnexo(u"a.pdf"_s, u"a"_s + c + u"b"_s), TExceptionValidacao)
            << int(c.unicode());
}

TEST_F(TelaTarefa, RenomearSoEmZeroOuTresESoOsProprios)
{
    const int id = TarefaDe(kUsuario, 0);
    Executar(u"insert into TAREFA_ANEXO (ID, FK_TAREFA, FK_USUARIO, DESCRICAO, ANEXO) values (1, %1, 21, "
             u"'dele.pdf', "
             "x'41')"_s.arg(id));
    Executar(u"insert into TAREFA_ANEXO (ID, FK_TAREFA, FK_USUARIO, DESCRICAO, ANEXO) values (2, %1, 3, "
             u"'erro.pdf', "
             "x'41')"_s.arg(id));
    Selecionar(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    TAbsDtSet &anexos = *FTela->Frm_Anexo->Anexo()->DtSet();
    anexos.First();
    Clicar(FTela->Btn_RenomearAnexo);
    EXPECT_TRUE(Mostrou(u"Não é possível renomear anexo de outro usuário!"_s))
        << Dialogos.join(u'\n').toStdString();
    anexos.Last();
    FModais.Adicionar([](QWidget &pJanela) {
        auto *edit = pJanela.findChild<QLineEdit *>();
        ASSERT_TRUE(edit);
        edit->setText(u"relatorio"_s);
        for (auto *botao : pJanela.findChildren<QAbstractButton *>())
            if (botao->text().contains(u"OK"_s, Qt::CaseInsensitive)
                || botao->objectName().contains(u"Ok"_s)) {
                botao->click();
                return;
            }
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Clicar(FTela->Btn_RenomearAnexo);
    EXPECT_EQ(FTela->Frm_Anexo->Anexo()->Campo(u"DESCRICAO"_s)->AsString(), u"relatorio.pdf"_s)
        << Dialogos.join(u'\n').toStdString();
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO from TAREFA_ANEXO where ID = 2"_s).AsString(), u"relatorio.pdf"_s);
    // A reproved task keeps its names even while it is edited.
    Executar(u"update TAREFA set STATUS = 2 where ID = %1"_s.arg(id));
    Selecionar(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    Dialogos.clear();
    Clicar(FTela->Btn_RenomearAnexo);
    // The dialog shows the carriage return as a line break.
    EXPECT_TRUE(Mostrou(u"Não é possível renomear anexo. "_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Status da tarefa deve ser \"Aguardando Análise\" ou \"Reanálise\"."_s))
        << Dialogos.join(u'\n').toStdString();
}

// ---- generation --------------------------------------------------------------------------------

class GeracaoTarefa : public TelaTarefa {
protected:
    void SetUp() override
    {
        TelaTarefa::SetUp();
        Executar(u"insert into CHAMADO_TECNICO (ID, DESCRICAO, FK_CLIENTE, FK_VERSAO, FK_SISTEMA, CONTATO, "
                 "CONTATO_EMAIL, SOLICITACAO, STATUS) values (40, 'BOLETO NAO GERA', 500, 20, 10, 'MARIA', "
                 "'maria@mercado.com', 'Ao gerar o boleto nada acontece', 0)"_s);
        FChamado.reset(TBaseSistema::Create<TCad_ChamadoTecnico>(nullptr));
        FChamado->LoadFromDB({ Variant(40) });
    }
    void TearDown() override
    {
        TelaTarefa::TearDown();
        FChamado.reset();
    }
    std::unique_ptr<TCad_ChamadoTecnico> FChamado;
};

TEST_F(GeracaoTarefa, ChamadoSemAnexosDaUmItemENenhumAnexo_CancelarNaoMudaOChamado)
{
    FTela->GerarTarefa(FChamado.get(), nullptr);
    Mostrar();
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->ChamadoTecnicoOrigem(), 40);
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Assunto->text() == u"BOLETO NAO GERA"_s; }))
        << FTela->DBEd_Assunto->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Cliente->text() == u"500"_s; }))
        << FTela->DBBtnEd_Cliente->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBEd_Contato->text() == u"MARIA"_s; }))
        << FTela->DBEd_Contato->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBCmb_Tipo->currentText() == u"Erro"_s; }))
        << FTela->DBCmb_Tipo->currentText().toStdString();
    EXPECT_TRUE(FTela->DBCmb_Impacto->isEnabled());
    EXPECT_TRUE(Ate([&] {
        return FTela->DBMm_Solicitacao->toPlainText() == u"Ao gerar o boleto nada acontece"_s;
    })) << FTela->DBMm_Solicitacao->toPlainText().toStdString();
    EXPECT_EQ(FTela->Frm_Anexo->Anexo()->DtSet()->RecordCount(), 0);
    // Another generation while this one is pending is refused.
    EXPECT_EQ(Mensagem([&] { FTela->GerarTarefa(FChamado.get(), nullptr); }),
        u"Grave ou cancelar a Tarefa atual antes de gerar outra!"_s);
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(FTela->ChamadoTecnicoOrigem(), 0);
    EXPECT_TRUE(Valor(u"select FK_TAREFA from CHAMADO_TECNICO where ID = 40"_s).IsNull());
    EXPECT_EQ(Contar(u"TAREFA"_s, u"1 = 1"_s), 0);
}

TEST_F(GeracaoTarefa, GravarLigaOChamadoATarefaComOsAnexos)
{
    Executar(u"insert into CHAMADO_TECNICO_ANEXO (ID, FK_CHAMADO, FK_USUARIO, ANEXO, ANEXO_TIPO, DESCRICAO) "
             u"values "
             "(1, 40, 21, x'4142', 'log', 'erro.log')"_s);
    auto *anexos = TBaseSistema::Create<TCad_ChamadoTecnicoAnexo>(FChamado.get());
    anexos->LoadFromDB({ Variant(40) });
    FTela->GerarTarefa(FChamado.get(), anexos);
    ASSERT_TRUE(FTela->EmEdicao());
    Codigo(FTela->DBBtnEd_Equipe, 1);
    Escolher(FTela->DBCmb_Impacto, u"3"_s);
    Escolher(FTela->DBCmb_Incidencia, u"2"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    const int id = Valor(u"select max(ID) from TAREFA"_s).AsInteger();
    EXPECT_EQ(Valor(u"select FK_TAREFA from CHAMADO_TECNICO where ID = 40"_s).AsInteger(), id);
    EXPECT_EQ(
        Valor(u"select REUNIAO_VERSAO || ':' || TIPO || ':' || FK_VERSAO from TAREFA where ID = %1"_s.arg(id))
            .AsString(),
        u"1:0:20"_s);
    EXPECT_EQ(Valor(u"select DESCRICAO || ':' || MOMENTO_ORIGEM || ':' || FK_USUARIO from TAREFA_ANEXO where "
                    "FK_TAREFA = %1"_s.arg(id))
                  .AsString(),
        u"erro.log:0:3"_s);
    EXPECT_EQ(FTela->ChamadoTecnicoOrigem(), 0);
}

TEST_F(GeracaoTarefa, UmaGravacaoQueFalhaNaoLigaOChamado)
{
    FTela->GerarTarefa(FChamado.get(), nullptr);
    // Without a team the task's own check refuses the save: the call keeps no task.
    Escolher(FTela->DBCmb_Impacto, u"3"_s);
    Escolher(FTela->DBCmb_Incidencia, u"2"_s);
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Informe a equipe!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Valor(u"select FK_TAREFA from CHAMADO_TECNICO where ID = 40"_s).IsNull());
    EXPECT_EQ(FTela->ChamadoTecnicoOrigem(), 40);
}

TEST_F(TelaTarefa, OrcamentoSemClienteDeixaOsCamposVazios_GravarFazUmVinculo)
{
    TOrcamentoTarefa orcamento;
    orcamento.ID = 1;
    orcamento.CONTATO = u"JOANA"_s;
    orcamento.ASSUNTO = u"MODULO DE FROTA"_s;
    orcamento.REQUISITO = u"Controle de abastecimento"_s;
    FTela->GerarPorOrcamento(&orcamento, nullptr);
    Mostrar();
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Cliente->text().isEmpty(); }));
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Projeto->text().isEmpty(); }));
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Sistema->text().isEmpty(); }));
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Orcamento->text() == u"1"_s; }))
        << FTela->DBBtnEd_Orcamento->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBMm_Solicitacao->toPlainText() == u"Controle de abastecimento"_s; }))
        << FTela->DBMm_Solicitacao->toPlainText().toStdString();
    Codigo(FTela->DBBtnEd_Cliente, 500);
    Codigo(FTela->DBBtnEd_Sistema, 10);
    Codigo(FTela->DBBtnEd_Equipe, 1);
    Escolher(FTela->DBCmb_Tipo, u"Nova Função"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    const int id = Valor(u"select max(ID) from TAREFA"_s).AsInteger();
    EXPECT_EQ(Contar(u"ORCAMENTO_TAREFA"_s, u"FK_TAREFA = %1 and FK_ORCAMENTO = 1"_s.arg(id)), 1);
    EXPECT_EQ(Contar(u"ORCAMENTO_TAREFA"_s, u"1 = 1"_s), 1);
}

TEST_F(TelaTarefa, OrcamentoComAnexoSemConteudoParaNessaLinha)
{
    TOrcamentoTarefa orcamento;
    orcamento.ID = 1;
    orcamento.FK_CLIENTE = 500;
    orcamento.FK_PROJETO = 1;
    TOrcamentoTarefaAnexos anexos(2);
    anexos[0].ANEXO = QByteArray("PDF");
    anexos[0].DESCRICAO = u"proposta.pdf"_s;
    anexos[1].DESCRICAO = u"vazio.pdf"_s;
    EXPECT_EQ(Mensagem([&] { FTela->GerarPorOrcamento(&orcamento, &anexos); }),
        u"Por favor, selecione o arquivo."_s);
    Mostrar();
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Cliente->text() == u"500"_s; }))
        << FTela->DBBtnEd_Cliente->text().toStdString();
    EXPECT_TRUE(Ate([&] { return FTela->DBBtnEd_Projeto->text() == u"1"_s; }))
        << FTela->DBBtnEd_Projeto->text().toStdString();
    EXPECT_EQ(FTela->Frm_Anexo->Anexo()->Campo(u"DESCRICAO"_s)->AsString(), u"vazio.pdf"_s);
    TOrcamentoTarefa invalido;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_EQ(Mensagem([&] { FTela->GerarPorOrcamento(&invalido, nullptr); }),
        u"Selecione um orçamento válido!!"_s);
    EXPECT_EQ(
        Mensagem([&] { FTela->GerarPorOrcamento(nullptr, nullptr); }), u"TCad_Orcamento não instanciado!"_s);
}

} // namespace
