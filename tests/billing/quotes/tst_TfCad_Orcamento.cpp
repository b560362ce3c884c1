// The quote screen as a person uses it, offscreen on an embedded database: a new quote with its
// defaults and two files attached through the file edit (one over 10 MB refused), saved with
// them in one write; search by code, customer, status and issue dates; edit and delete only
// while being typed; the copy; finishing as rejected and as partly approved (its "Cancelar"
// keeping the earlier price, term and validity); the refusals of "Gerar Tarefa"; a record link
// refused while a quote is edited; and a user without the right to delete.

#include "OrcamentoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "billing/quotes/TCns_Orcamento.h"
#include "billing/quotes/TfCad_Orcamento.h"
#include "billing/quotes/TfCad_OrcamentoParcial.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "support/TTeclado.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "widgets/TPNControles.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaOrcamento : public TOrcamentoTeste {
protected:
    void SetUp() override
    {
        TOrcamentoTeste::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        InserirOrcamento(1, 0, u"500"_s, u"null"_s, u"'2026-11-10 09:00:00'"_s);
        InserirOrcamento(2, 1, u"501"_s, u"null"_s, u"'2026-11-11 10:00:00'"_s);
        InserirOrcamento(3, 3, u"500"_s, u"7"_s, u"'2026-11-12 10:00:00'"_s);
        InserirOrcamento(4, 4, u"501"_s, u"7"_s, u"'2026-11-13 10:00:00'"_s);
        Executar(u"insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (7, 'ORC-7', 1500.50, 0)"_s);
        Executar(u"insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (8, 'ORC-8', 0, 1500.50)"_s);
        InserirOrcamento(5, 2, u"500"_s, u"8"_s, u"'2026-11-14 10:00:00'"_s);
        Executar(u"insert into ORCAMENTO_ANEXO (ID, FK_ORCAMENTO, FK_USUARIO, DESCRICAO, ANEXO, ANEXO_TIPO) "
                 "values (1, 1, 3, 'escopo.txt', 'escopo', 'txt')"_s);
        Executar(u"set generator GEN_ORCAMENTO_ANEXO to 10"_s);
    }
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        FTela.reset();
        TOrcamentoTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Orcamento>();
        FTela->resize(1300, 900);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    TPNPageControl *Paginas() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro"); }
    int Pagina() const { return Paginas()->ActivePageIndex(); }
    // The codes listed, in order.
    QStringList Listados() const
    {
        QStringList valores;
        const QAbstractItemModel *modelo = Lista()->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            valores << modelo->index(linha, 0).data().toString();
        return valores;
    }
    QString Pesquisar()
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        // The list's rows arrive as the grid asks for them; a search that finds none waits the
        // second out and the caller reads the empty list.
        static_cast<void>(QTest::qWaitFor([this] { return Linhas(Lista()) > 0; }, 1000));
        return Listados().join(u',');
    }
    // Quote pID alone in the list, its row clicked.
    void Selecionar(int pID)
    {
        Clicar(Botao("BtBtn_LimparPesquisa"));
        TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s);
        Digitar(FTela->Ed_Codigo, QString::number(pID));
        ASSERT_EQ(Pesquisar(), QString::number(pID)) << Dialogos.join(u'\n').toStdString();
        ClicarLinha(Lista(), 0);
    }
    QString Orcamento(int pID, const QString &pColunas = u"STATUS || '|' || VALOR || '|' || PRAZO"_s)
    {
        return Valor(u"select %1 from ORCAMENTO where ID = %2"_s.arg(pColunas).arg(pID)).AsString();
    }
    // The next file dialog answers pArquivo; F5 in the file edit opens it.
    void EscolherArquivo(const QString &pArquivo)
    {
        TDialogoArquivo::InstalarAbertura(
            [pArquivo](const QString &, const QString &, const QString &, const QString &) { return pArquivo; });
        FTela->BtnEd_AnexoArquivo->setFocus();
        QTest::keyClick(FTela->BtnEd_AnexoArquivo, Qt::Key_F5);
    }
    // The finishing dialog answered with the entry pTexto.
    void ResponderFinalizacao(const QString &pTexto)
    {
        FModais.Adicionar([pTexto](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            TestSupport::EscolherComSetas(dialogo->ListBox_Principal(), u"- "_s + pTexto);
        });
    }

    std::unique_ptr<TfCad_Orcamento> FTela;
};

TEST_F(TelaOrcamento, ANewQuoteIsTypedWithItsFilesAndSavedWithThemInOneWrite)
{
    AbrirTela();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"TODOS - Ativos"_s);
    EXPECT_FALSE(FTela->DBEd_Assunto->isEnabled());
    EXPECT_FALSE(Botao("Btn_Gravar")->isEnabled());

    QTest::keyClick(FTela->Ed_Codigo, Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    for (const char *nome : { "Btn_Finalizar", "Btn_Imprimir", "Btn_GerarTarefa", "Btn_Copiar", "Btn_Novo" })
        EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Status->text() == u"Digitação"_s; }))
        << FTela->DBLbl_Status->text().toStdString();
    EXPECT_TRUE(FTela->DBMm_CondicaoPgto->toPlainText().startsWith(u"Boleto bancário"_s));
    EXPECT_FALSE(FTela->DBEd_DataEmissao->text().isEmpty());

    Digitar(FTela->DBBtnEd_Cliente, u"501"_s);
    Digitar(FTela->DBEd_Assunto, u"Etiquetas de gondola"_s);
    Digitar(FTela->DBEd_Valor, u"2500,75"_s);
    Digitar(FTela->DBEd_PrazoDias, u"15"_s);
    Digitar(FTela->DBEd_DataValidade, u"31/03/2027"_s);
    FTela->DBMm_Solicitacao->setFocus();
    QTest::keyClicks(FTela->DBMm_Solicitacao, u"Etiqueta com preco promocional."_s);

    // A file of one byte over 10 MB is refused before it reaches the edit.
    Clicar(FTela->Btn_AnexoNovo);
    EXPECT_TRUE(FTela->Btn_AnexoGravar->isEnabled());
    EXPECT_FALSE(FTela->Btn_AnexoNovo->isEnabled());
    EscolherArquivo(Arquivo(u"grande.zip"_s, 10485761));
    EXPECT_TRUE(Mostrou(u"O Arquivo não pode ser maior que 10mb!\nArquivo: grande.zip"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->BtnEd_AnexoArquivo->text().isEmpty());
    Dialogos.clear();
    Clicar(FTela->Btn_AnexoGravar);
    EXPECT_TRUE(Mostrou(u"Por favor, selecione o arquivo."_s)) << Dialogos.join(u'\n').toStdString();
    EscolherArquivo(Arquivo(u"v1.2/layout.pdf"_s, 10485760));
    Clicar(FTela->Btn_AnexoGravar);
    Clicar(FTela->Btn_AnexoNovo);
    EscolherArquivo(Arquivo(u"tela.png"_s, 300));
    Clicar(FTela->Btn_AnexoGravar);
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 2);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO"_s).AsInteger(), 1) << "nothing written yet";

    Dialogos.clear();
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(101, u"STATUS || '|' || VALOR || '|' || PRAZO || '|' || FK_CLIENTE || '|' || FK_USUARIO "
                             "|| '|' || FK_EMPRESA || '|' || ASSUNTO || '|' || DATA_VALIDADE"_s),
        u"0|2500.75|15|501|3|1|ETIQUETAS DE GONDOLA|2027-03-31"_s);
    EXPECT_EQ(Valor(u"select list(DESCRICAO || ':' || ANEXO_TIPO || ':' || octet_length(ANEXO), ',') from "
                    "(select * from ORCAMENTO_ANEXO where FK_ORCAMENTO = 101 order by ID)"_s)
                  .AsString(),
        u"layout.pdf:pdf:10485760,tela.png:png:300"_s);
    EXPECT_TRUE(Listados().contains(u"101"_s)) << "a new search with the filters as they are";
}

TEST_F(TelaOrcamento, TheSearchFindsByCodeCustomerStatusAndIssueDates)
{
    AbrirTela();
    const struct {
        const char *Caso;
        std::function<void()> Filtrar;
        const char *Codigos;
    } casos[] = {
        { "alive quotes at first", [] { }, "5,2,1" },
        { "every status", [this] { TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s); }, "5,4,3,2,1" },
        { "code", [this] { TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s); Digitar(FTela->Ed_Codigo, u"3"_s); }, "3" },
        { "customer",
            [this] {
                TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s);
                Digitar(FTela->BtnEd_Cliente, u"501"_s);
            },
            "4,2" },
        { "one status", [this] { TelaTeste::Escolher(FTela->CmbBox_Status, u"Reprovado"_s); }, "3" },
        { "one issue day",
            [this] {
                TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s);
                Digitar(FTela->MskEd_Inicial, u"12112026"_s);
            },
            "3" },
        { "a range of issue days",
            [this] {
                TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s);
                Digitar(FTela->MskEd_Inicial, u"11112026"_s);
                Digitar(FTela->MskEd_Final, u"13112026"_s);
            },
            "4,3,2" },
        { "the final date alone is no filter",
            [this] {
                TelaTeste::Escolher(FTela->CmbBox_Status, u"TODOS"_s);
                Digitar(FTela->MskEd_Final, u"13112026"_s);
            },
            "5,4,3,2,1" },
        { "subject", [this] { Digitar(FTela->Ed_Assunto, u"quote 2"_s); }, "2" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Clicar(Botao("BtBtn_LimparPesquisa"));
        caso.Filtrar();
        EXPECT_EQ(Pesquisar(), QString::fromLatin1(caso.Codigos)) << Dialogos.join(u'\n').toStdString();
    }
    // "Limpar Pesquisa" by F4 empties the list and the filters.
    Digitar(FTela->Ed_Codigo, u"3"_s);
    QTest::keyClick(FTela->Ed_Codigo, Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_Codigo->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"TODOS - Ativos"_s);
    EXPECT_EQ(Linhas(Lista()), 0);
}

TEST_F(TelaOrcamento, OnlyAQuoteBeingTypedIsEditedOrDeleted)
{
    AbrirTela();
    Dialogos.clear();
    Clicar(Botao("Btn_Editar"));
    EXPECT_TRUE(Mostrou(u"Não há registros para editar!"_s)) << Dialogos.join(u'\n').toStdString();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Selecione um registro para excluir!"_s)) << Dialogos.join(u'\n').toStdString();

    Selecionar(2);
    Dialogos.clear();
    Clicar(Botao("Btn_Editar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Só é possível editar orçamentos em Digitação!"_s)) << Dialogos.join(u'\n').toStdString();
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Só é possível excluir orçamentos em Digitação!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"Deseja realmente excluir o registro selecionado?"_s));
    EXPECT_EQ(Orcamento(2), u"1|1500.50|30"_s);

    // Edit a quote being typed; the status is read fresh, not from the list.
    Selecionar(1);
    Executar(u"update ORCAMENTO set STATUS = 3 where ID = 1"_s);
    Dialogos.clear();
    Clicar(Botao("Btn_Editar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Só é possível editar orçamentos em Digitação!"_s)) << Dialogos.join(u'\n').toStdString();
    Executar(u"update ORCAMENTO set STATUS = 0 where ID = 1"_s);
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    Digitar(FTela->DBEd_PrazoDias, u"45"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(1), u"0|1500.50|45"_s);

    // A refused question keeps it; a confirmed one takes the quote and its files.
    Selecionar(1);
    FSim = false;
    Dialogos.clear();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o registro selecionado?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO where ID = 1"_s).AsInteger(), 1);
    FSim = true;
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO where ID = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO where FK_ORCAMENTO = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(Linhas(Lista()), 0);
}

TEST_F(TelaOrcamento, AQuotesFilesAreRemovedOnlyWhileItIsEditedAndWithTheQuotesSave)
{
    AbrirTela();
    Selecionar(2);
    ClicarAba(Paginas(), TfCadastroPadrao::PgPrincipal);
    Dialogos.clear();
    Clicar(FTela->Btn_AnexoAbrir);
    Clicar(FTela->Btn_AnexoDownload);
    EXPECT_EQ(Dialogos.filter(u"Não há anexo!"_s).size(), 2) << Dialogos.join(u'\n').toStdString();

    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Selecionar(1);
    ClicarAba(Paginas(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->DBGrd_Anexos) == 1; }));
    EXPECT_FALSE(FTela->Btn_AnexoNovo->isEnabled());
    EXPECT_FALSE(FTela->Btn_AnexoExcluir->isEnabled());
    EXPECT_TRUE(FTela->Btn_AnexoAbrir->isEnabled());
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    FSim = false;
    Dialogos.clear();
    Clicar(FTela->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o anexo?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 1);
    FSim = true;
    Clicar(FTela->Btn_AnexoExcluir);
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO where FK_ORCAMENTO = 1"_s).AsInteger(), 1)
        << "nothing written before the quote's save";
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO_ANEXO where FK_ORCAMENTO = 1"_s).AsInteger(), 0);
    EXPECT_EQ(Orcamento(1), u"0|1500.50|30"_s);
}

TEST_F(TelaOrcamento, ACopyIsANewQuoteBeingTypedByTheUserWithoutAccountApprovalOrFiles)
{
    Executar(u"update ORCAMENTO set DATA_APROVACAO = '2026-11-20 10:00:00', FK_USUARIO = 20, "
             "FK_PROJETO = 1 where ID = 3"_s);
    AbrirTela();
    Dialogos.clear();
    Clicar(Botao("Btn_Copiar"));
    EXPECT_TRUE(Mostrou(u"Não há registros para cópia!"_s)) << Dialogos.join(u'\n').toStdString();

    Selecionar(3);
    FSim = false;
    Dialogos.clear();
    Clicar(Botao("Btn_Copiar"));
    EXPECT_TRUE(Mostrou(u"Deseja copiar o Orçamento 3 ?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    FSim = true;
    Clicar(Botao("Btn_Copiar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    // The bound controls show the copy once the toolkit has painted them.
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Assunto->text() == u"QUOTE 3"_s; }))
        << FTela->DBEd_Assunto->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Status->text() == u"Digitação"_s; }))
        << FTela->DBLbl_Status->text().toStdString();
    EXPECT_TRUE(FTela->DBLbl_ContaCodigo->text().isEmpty());
    EXPECT_EQ(Linhas(FTela->DBGrd_Anexos), 0);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(101,
                  u"STATUS || '|' || coalesce(FK_CONTA, '-') || '|' || coalesce(DATA_APROVACAO, '-') || '|' || "
                  "FK_USUARIO || '|' || FK_PROJETO || '|' || VALOR || '|' || DATA_HORA || '|' || "
                  "iif(DATA_EMISSAO > '2026-11-12 10:00:00', 'fresca', 'antiga')"_s),
        u"0|-|-|3|1|1500.50|2026-11-10 08:00:00.0000|fresca"_s);
}

TEST_F(TelaOrcamento, FinishingStampsTheMomentAndAPartialApprovalKeepsWhatItReplaced)
{
    AbrirTela();
    Selecionar(2);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Esse orçamento já foi finalizado!"_s)) << Dialogos.join(u'\n').toStdString();

    // Rejected: stamped like an approval.
    Selecionar(1);
    ResponderFinalizacao(u"Reprovado"_s);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(Mostrou(u"Orçamento finalizado com sucesso!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(1, u"STATUS || '|' || iif(DATA_APROVACAO is null, '-', 'aprovado em')"_s), u"3|aprovado em"_s);
    Executar(u"update ORCAMENTO set STATUS = 0, DATA_APROVACAO = null where ID = 1"_s);

    // Finished at another workstation after this list was read: not finished a second time.
    Selecionar(1);
    Executar(u"update ORCAMENTO set STATUS = 4, DATA_APROVACAO = '2026-11-30 10:00:00' where ID = 1"_s);
    ResponderFinalizacao(u"Aprovado"_s);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Esse orçamento já foi finalizado!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(1, u"STATUS || '|' || DATA_APROVACAO"_s), u"4|2026-11-30 10:00:00.0000"_s);
    Executar(u"update ORCAMENTO set STATUS = 0, DATA_APROVACAO = null where ID = 1"_s);

    // The dialog closed without a choice.
    Selecionar(1);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Escape);
    });
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Operação Cancelada!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Orcamento(1), u"0|1500.50|30"_s);

    // A partial approval cancelled in its dialog changes nothing.
    Selecionar(1);
    ResponderFinalizacao(u"Parcialmente Aprovado"_s);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfCad_OrcamentoParcial *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        EXPECT_EQ(dialogo->windowTitle(), u"Separação de Requisitos"_s);
        Digitar(dialogo->DBEd_Valor, u"900"_s);
        Digitar(dialogo->DBEd_Prazo, u"10"_s);
        Clicar(dialogo->Btn_Cancelar);
    });
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(Mostrou(u"Operação Cancelada!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->Cadastro()->EmEdicao());
    EXPECT_EQ(Orcamento(1, u"STATUS || '|' || VALOR || '|' || PRAZO || '|' || DATA_VALIDADE || '|' || "
                           "coalesce(REPROVADO_VALOR, '-') || '|' || coalesce(DATA_APROVACAO, '-')"_s),
        u"0|1500.50|30|2026-12-10|-|-"_s);

    // Confirmed: the new price, term and validity, the earlier ones kept apart.
    Selecionar(1);
    ResponderFinalizacao(u"Parcialmente Aprovado"_s);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfCad_OrcamentoParcial *>(&pJanela);
        ASSERT_TRUE(dialogo);
        Digitar(dialogo->DBEd_Valor, u"900"_s);
        Digitar(dialogo->DBEd_Prazo, u"10"_s);
        Digitar(dialogo->DBEd_DataValidade, u"20/12/2026"_s);
        dialogo->DBMm_RequisitosRecusados->setFocus();
        QTest::keyClicks(dialogo->DBMm_RequisitosRecusados, u"Relatorio por periodo."_s);
        Clicar(dialogo->Btn_Confirmar);
    });
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Orcamento(1, u"STATUS || '|' || VALOR || '|' || PRAZO || '|' || DATA_VALIDADE || '|' || "
                           "REPROVADO_VALOR || '|' || REPROVADO_PRAZO || '|' || REPROVADO_DATA_VALIDADE || '|' || "
                           "REPROVADO_REQUISITO"_s),
        u"2|900.00|10|2026-12-20|1500.50|30|2026-12-10|Relatorio por periodo."_s);
}

TEST_F(TelaOrcamento, ATaskIsRefusedForAnAbandonedQuoteAndForAnUnpaidAccount)
{
    AbrirTela();
    Dialogos.clear();
    Clicar(Botao("Btn_GerarTarefa"));
    EXPECT_TRUE(Mostrou(u"Selecione um Orçamento!"_s)) << Dialogos.join(u'\n').toStdString();
    const struct {
        int Orcamento;
        const char *Mensagem;
    } casos[] = {
        { 4, "Não foi possível gerar a tarefa, pois o orçamento já foi finalizado!" },
        { 5, "Não foi possível gerar a tarefa, pois a conta ainda não foi paga!" },
        { 1, "Não foi possível gerar a tarefa, pois a conta ainda não foi paga!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Orcamento);
        Selecionar(caso.Orcamento);
        Dialogos.clear();
        Clicar(Botao("Btn_GerarTarefa"));
        EXPECT_TRUE(Mostrou(QString::fromUtf8(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
    }
    Dialogos.clear();
    Clicar(Botao("Btn_Imprimir"));
    EXPECT_FALSE(Mostrou(u"Selecione um orçamento para impressão!"_s));
}

TEST_F(TelaOrcamento, ALinkOpensOneQuoteAndIsRefusedWhileOneIsEdited)
{
    AbrirTela();
    FTela->getRegistro(3, Variant());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Listados() == QStringList { u"3"_s }; }))
        << Listados().join(u',').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Status->text() == u"Reprovado"_s; }));
    FTela->GetOrcamento(2);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Assunto->text() == u"QUOTE 2"_s; }));

    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Novo"));
    EXPECT_EQ(Mensagem([this] { FTela->getRegistro(1, Variant()); }),
        u"Não é possivel abrir este pedido,\rpois já existe um pedido sendo incluido ou editado"_s);
    EXPECT_TRUE(FTela->EmEdicao());
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao());
}

TEST_F(TelaOrcamento, OtherInfoShowsTheAccountTheRefusedPartAndTheTasksMadeFromTheQuote)
{
    Executar(u"insert into TAREFA (ID, ASSUNTO, STATUS, TIPO, FK_CADASTRO, FK_USUARIO, FK_SISTEMA) values "
             "(900, 'TAREFA DO ORCAMENTO', 4, 1, 500, 3, 10)"_s);
    Executar(u"insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (1, 3, 900)"_s);
    Executar(u"update ORCAMENTO set REPROVADO_VALOR = 2000, REPROVADO_REQUISITO = 'Relatorio' where ID = 3"_s);
    AbrirTela();
    Selecionar(3);
    ClicarAba(Paginas(), TfCad_Orcamento::PgOutrasInfo);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->Grd_Consulta) == 1; }))
        << Linhas(FTela->Grd_Consulta) << " " << Dialogos.join(u'\n').toStdString();
    // The grid shows the task's code in its column titled "ID", wherever the model holds it.
    const auto codigo = [this] {
        const QAbstractItemModel *modelo = FTela->Grd_Consulta->model();
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal).toString() == u"ID"_s)
                return modelo->index(0, c).data().toString();
        return QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&codigo] { return codigo() == u"900"_s; })) << codigo().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_ContaDocumento->text() == u"ORC-7"_s; }))
        << FTela->DBLbl_ContaDocumento->text().toStdString();
    EXPECT_EQ(FTela->DBMm_SolicitacaoReprovada->toPlainText(), u"Relatorio"_s);
    EXPECT_TRUE(FTela->DBMm_SolicitacaoReprovada->isReadOnly());
    // A quote without tasks shows none.
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Selecionar(2);
    ClicarAba(Paginas(), TfCad_Orcamento::PgOutrasInfo);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->Grd_Consulta) == 0; }));
}

// VENDAS may open, create and edit quotes but not delete one.
TEST_F(TelaOrcamento, AUserWithoutTheRightToDeleteDeletesNothing)
{
    Executar(u"insert into SYS_MODULO (ID, MODULO) values (50, 'TfCad_Orcamento')"_s);
    Executar(u"update SYS_USUARIO set TIPO = 0 where ID = %1"_s.arg(kVendas));
    Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
             "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, %1, 50, 0, 0, 0, 1)"_s.arg(kVendas));
    GSysCfgLoader().Load(GSysCfg());
    TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = logado.OldID = kVendas;
    logado.Nome = u"VENDAS"_s;
    logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    AbrirTela();

    Selecionar(1);
    Dialogos.clear();
    QTest::mouseClick(Botao("Btn_Excluir"), Qt::LeftButton);
    EXPECT_EQ(Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"Deseja realmente excluir"_s));
    EXPECT_EQ(Valor(u"select count(*) from ORCAMENTO where ID = 1"_s).AsInteger(), 1);
    // Edit stays allowed.
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Editar"));
    EXPECT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    Clicar(Botao("Btn_Cancelar"));
    TPermissaoPadrao::INICIALIZAR();
}

} // namespace
