// The customers' master data screen driven as a person drives it, on an embedded database with
// an active customer (with its billing address), an inactive one without an address and an
// employee: the search finds the customers by code, names, number and status; a new customer
// typed and saved with the keys is one the support desk's new ticket can choose and support's
// view lists; what the customer record refuses is said plainly with nothing written; a user
// without the right to add is refused; a customer without a billing address gets one when
// edited; a customer renamed on another workstation meanwhile is not overwritten; a deleted
// customer takes its billing address.

#include "ClienteTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "customers/TCad_Cliente.h"
#include "customers/TfCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/desk/TFCad_NovoSuporteCliente.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kPerguntaMensalidade
    = u"Nenhuma mensalidade/implantação está ativa! deseja realmente gravar o cliente como ativo?"_s;

class TelaClientes : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, "
                   "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, STATUS, STATUS_SISTEMAS, "
                   "FK_EMPRESA) "
                   "values (50, 'CARLOS SOUZA ME', 'CASA DO PAO', '11.444.777/0001-61', 'S', 'S', 'J', 9, 2, "
                   "1, 1, 1)",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF) "
            "values (1, 50, 0, 'RUA DAS FLORES', 'LAGES', 'SC')",
            "set generator GEN_CADASTRO_ENDERECO to 10",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, "
            "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, STATUS, STATUS_SISTEMAS) "
            "values (52, 'MERCADO BOM PRECO', 'BOM PRECO', '390.533.447-05', 'S', 'S', 'F', 9, 0, 1, 2)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_FUNCIONARIO, FISICA_JURIDICA, STATUS) "
            "values (51, 'BRUNO PEREIRA', '529.982.247-25', 'S', 'F', 1)" });
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    }
    void TearDown() override
    {
        FTela.reset();
        TPermissaoPadrao::INICIALIZAR();
        TBaseCliente::TearDown();
    }

    void Abrir(bool pPodeIncluir = true)
    {
        GSysCfg().Usuario(8).PermissaoLista.insert(u"TFCAD_CLIENTE"_s,
            { TSysPermicao::SysPerc_Sim, pPodeIncluir ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao,
                TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Sim });
        GSysCfg().Usuario(8).Loaded = true;
        FTela = std::make_unique<TfCad_Cliente>();
        FTela->resize(1000, 700);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }
    void Clicar(const char *pBotao)
    {
        auto *botao = FTela->findChild<QAbstractButton *>(QString::fromLatin1(pBotao));
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // A shortcut of the bar, pressed where the focus is.
    void Tecla(Qt::Key pTecla)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : FTela.get(), pTecla);
    }
    static void Digitar(QLineEdit *pCaixa, const QString &pTexto)
    {
        pCaixa->setFocus();
        pCaixa->selectAll();
        QTest::keyClick(pCaixa, Qt::Key_Backspace);
        QTest::keyClicks(pCaixa, pTexto);
    }
    // The item pTexto of the list, reached with the arrow keys.
    static void Escolher(QComboBox *pLista, const QString &pTexto)
    {
        pLista->setFocus();
        QTest::keyClick(pLista, Qt::Key_Home);
        while (pLista->currentText() != pTexto && pLista->currentIndex() < pLista->count() - 1)
            QTest::keyClick(pLista, Qt::Key_Down);
        ASSERT_EQ(pLista->currentText(), pTexto);
    }
    struct TEmpresa {
        QString Razao = u"Padaria Sol Dourado Ltda"_s;
        QString Cnpj = u"45723174000110"_s;
        bool Contribuinte = true;
        bool Regime = true;
        bool UF = true;
    };
    // A new company as a person types it; the lists the record asks chosen unless told.
    void NovaEmpresa(const TEmpresa &pEmpresa)
    {
        Tecla(Qt::Key_F2);
        ASSERT_TRUE(FTela->EmEdicao());
        Digitar(FTela->DBEd_Razao, pEmpresa.Razao);
        Digitar(FTela->DBEd_Fantasia, u"Sol Dourado"_s);
        Digitar(FTela->DBEd_CnpjCpf, pEmpresa.Cnpj);
        if (pEmpresa.Contribuinte) {
            ASSERT_NO_FATAL_FAILURE(
                Escolher(FTela->DBCmbBox_ContribuinteICMS, u"9 - Não Contribuinte ICMS"_s));
        }
        if (pEmpresa.Regime) {
            ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_RegimeApuracaoICMS, u"Simples Nacional"_s));
        }
        Digitar(FTela->DBEd_Logradouro, u"Rua Blumenau"_s);
        Digitar(FTela->DBEd_Cidade, u"Lages"_s);
        if (pEmpresa.UF) {
            ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_UF, u"SC"_s));
        }
    }
    QTableView *Lista() const { return FTela->findChild<QTableView *>(u"Grd_Grade"_s); }
    int Linhas() const
    {
        QTableView *lista = Lista();
        return lista && lista->model() ? lista->model()->rowCount() : -1;
    }
    int Clientes() { return Valor(u"select count(*) from CADASTRO where CHK_CLIENTE = 'S'"_s).AsInteger(); }
    int Enderecos() { return Valor(u"select count(*) from CADASTRO_ENDERECO"_s).AsInteger(); }

    std::unique_ptr<TfCad_Cliente> FTela;
};

TEST_F(TelaClientes, TheSearchFindsTheCustomersByCodeNamesNumberAndStatus)
{
    ASSERT_NO_FATAL_FAILURE(Abrir());
    const struct {
        const char *Caso;
        QString Codigo, Nome, Numero, Status;
        int Linhas;
    } casos[] = {
        { "the active ones at first, not the employee", {}, {}, {}, u"Ativo"_s, 1 },
        { "every status", {}, {}, {}, u"Todos"_s, 2 },
        { "the inactive", {}, {}, {}, u"Inativo"_s, 1 },
        { "by code", u"52"_s, {}, {}, u"Todos"_s, 1 },
        { "part of the name", {}, u"souza"_s, {}, u"Todos"_s, 1 },
        { "part of the fantasy name", {}, u"bom pre"_s, {}, u"Todos"_s, 1 },
        { "the number without its punctuation", {}, {}, u"444777"_s, u"Todos"_s, 1 },
        { "the number with it", {}, {}, u"390.533"_s, u"Todos"_s, 1 },
        { "no such name", {}, u"XYZ"_s, {}, u"Todos"_s, 0 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Clicar("BtBtn_LimparPesquisa");
        Digitar(FTela->Ed_Codigo, caso.Codigo);
        Digitar(FTela->Ed_Nome, caso.Nome);
        Digitar(FTela->Ed_CnpjCpf, caso.Numero);
        ASSERT_NO_FATAL_FAILURE(Escolher(FTela->CmbBox_Status, caso.Status));
        Clicar("BtBtn_Pesquisar");
        EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas() == caso.Linhas; })) << Linhas();
    }
}

TEST_F(TelaClientes, ANewCustomerTypedAndSavedWithTheKeysIsOneTheSupportDeskCanChoose)
{
    ASSERT_NO_FATAL_FAILURE(Abrir());
    Tecla(Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBLbl_Codigo->text(), QString()) << "no code before the save";
    EXPECT_EQ(QApplication::focusWidget(), FTela->DBEd_Razao);
    EXPECT_EQ(FTela->DBCmbBox_Status->currentText(), u"Ativo"_s);
    ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_Pessoa, u"Físico"_s));
    Digitar(FTela->DBEd_Razao, u"Joana Martins"_s);
    Digitar(FTela->DBEd_CnpjCpf, u"11144477735"_s);
    Digitar(FTela->DBEd_Email, u"joana@exemplo.com.br"_s);
    ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_RegimeApuracaoICMS, u"Nenhum"_s));
    Digitar(FTela->DBEd_Cidade, u"Lages"_s);
    ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_UF, u"SC"_s));
    Perguntas.clear();
    Respostas.enqueue(true);
    Tecla(Qt::Key_F10);
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Perguntas, QStringList { kPerguntaMensalidade });
    const QString id = Valor(u"select ID from CADASTRO where RAZAO_SOCIAL = 'JOANA MARTINS'"_s).AsString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(FTela->DBLbl_Codigo->text(), id);
    EXPECT_EQ(
        Valor(
            u"select CNPJ_CPF || '|' || FISICA_JURIDICA || '|' || CHK_CLIENTE || '|' || CHK_SISTEMAS || '|' "
            "|| STATUS || '|' || STATUS_SISTEMAS || '|' || CONTRIBUINTE_ICMS || '|' || REGIME_APURACAO_ICMS "
            "|| '|' || TIPO_INFORMACAO || '|' || E_MAIL || '|' || FK_EMPRESA || '|' || FK_USUARIO "
            "from CADASTRO where ID = "_s
            + id)
            .AsString(),
        u"111.444.777-35|F|S|S|1|1|9|0|0|joana@exemplo.com.br|1|8"_s);
    EXPECT_EQ(
        Valor(
            u"select TIPO_ENDERECO || '|' || CIDADE || '|' || UF from CADASTRO_ENDERECO where FK_CADASTRO = "_s
            + id)
            .AsString(),
        u"0|LAGES|SC"_s);

    // The support desk's new ticket finds her by the number typed and takes her.
    TFCad_NovoSuporteCliente ticket;
    ticket.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ticket));
    ticket.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ticket));
    ticket.BtnEd_CNPJ->setFocus();
    QTest::keyClicks(ticket.BtnEd_CNPJ, u"11144477735"_s);
    QTest::keyClick(ticket.BtnEd_CNPJ, Qt::Key_Tab);
    EXPECT_EQ(ticket.EmpresaID(), id.toInt());
    QTest::mouseClick(ticket.Btn_Confirmar, Qt::LeftButton);
    EXPECT_EQ(ticket.ModalResult(), mrOk) << Perguntas.join(u'|').toStdString();

    // Support's view lists her among the active customers.
    TfCad_ClienteSuporte suporte;
    suporte.resize(1200, 800);
    suporte.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suporte));
    auto *simples = qobject_cast<TGroupBoxDinamico *>(suporte.FindComponent(u"GrpBoxDin_PesquisaSimples"_s));
    ASSERT_TRUE(simples);
    if (!simples->Aberto())
        QTest::mouseClick(simples, Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseClick(
        qobject_cast<QAbstractButton *>(suporte.FindComponent(u"Btn_PesquisaSimples"_s)), Qt::LeftButton);
    QList<int> listados;
    TDataSet &lista = *suporte.Consulta()->DtSet();
    for (lista.First(); !lista.Eof(); lista.Next())
        listados << lista.FieldByName(u"ID"_s).AsInteger();
    EXPECT_EQ(listados, (QList<int> { 50, id.toInt() }));
}

// Each refusal leaves the screen editing what was typed, with nothing written; once it is
// right the save writes the customer and its address once.
TEST_F(TelaClientes, WhatTheRecordRefusesIsSaidPlainlyAndNothingIsWritten)
{
    ASSERT_NO_FATAL_FAILURE(Abrir());
    const struct {
        const char *Caso;
        TEmpresa Empresa;
        QString Mensagem;
    } casos[] = {
        { "an invalid CNPJ", { .Cnpj = u"45723174000111"_s }, u"CNPJ Inválido!"_s },
        { "a name of two letters", { .Razao = u" AB "_s },
            u"A razão social precisa conter mais do que 2 caracteres"_s },
        { "no ICMS kind for a company", { .Contribuinte = false }, u"Informe o campo Contribuinte ICMS!"_s },
        { "no ICMS regime", { .Regime = false }, u"Informe o Regime de Apuração do ICMS!"_s },
        { "no state", { .UF = false }, u"UF do Endereço Invalido"_s },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        ASSERT_NO_FATAL_FAILURE(NovaEmpresa(caso.Empresa));
        Perguntas.clear();
        Respostas.enqueue(true);
        Tecla(Qt::Key_F10);
        EXPECT_TRUE(Perguntas.contains(caso.Mensagem)) << Perguntas.join(u'|').toStdString();
        EXPECT_TRUE(FTela->EmEdicao());
        EXPECT_EQ(Clientes(), 2);
        EXPECT_EQ(Enderecos(), 1);
        Respostas.clear();
        Respostas.enqueue(true);
        Tecla(Qt::Key_F9);
        EXPECT_FALSE(FTela->EmEdicao());
    }

    // The wrong CNPJ put right, the save goes through.
    ASSERT_NO_FATAL_FAILURE(NovaEmpresa({ .Cnpj = u"45723174000111"_s }));
    Perguntas.clear();
    Tecla(Qt::Key_F10);
    EXPECT_TRUE(Perguntas.contains(u"CNPJ Inválido!"_s)) << Perguntas.join(u'|').toStdString();
    Digitar(FTela->DBEd_CnpjCpf, u"45723174000110"_s);
    Perguntas.clear();
    Respostas.enqueue(true);
    Tecla(Qt::Key_F10);
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(
            u"select count(*) || '|' || max(C.CNPJ_CPF) || '|' || max(E.LOGRADOURO) from CADASTRO C "
            "join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID where C.RAZAO_SOCIAL = 'PADARIA SOL DOURADO LTDA'"_s)
            .AsString(),
        u"1|45.723.174/0001-10|RUA BLUMENAU"_s);
}

TEST_F(TelaClientes, AUserWithoutTheRightToAddIsRefusedBeforeAnythingStarts)
{
    ASSERT_NO_FATAL_FAILURE(Abrir(false));
    Perguntas.clear();
    Clicar("Btn_Novo");
    EXPECT_TRUE(Perguntas.contains(u"ACESSO RESTRITO!"_s)) << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    Tecla(Qt::Key_F2);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Clientes(), 2);
}

// An inactive customer registered before without an address gets one when it is corrected.
TEST_F(TelaClientes, ACustomerWithoutABillingAddressGetsOneWhenEdited)
{
    ASSERT_NO_FATAL_FAILURE(Abrir());
    Digitar(FTela->Ed_Codigo, u"52"_s);
    ASSERT_NO_FATAL_FAILURE(Escolher(FTela->CmbBox_Status, u"Todos"_s));
    Clicar("BtBtn_Pesquisar");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
    Tecla(Qt::Key_F3);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBEd_Razao->text(), u"MERCADO BOM PRECO"_s);
    Digitar(FTela->DBEd_Cidade, u"Curitibanos"_s);
    ASSERT_NO_FATAL_FAILURE(Escolher(FTela->DBCmbBox_UF, u"SC"_s));
    Perguntas.clear();
    Tecla(Qt::Key_F10);
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(
            u"select CIDADE || '|' || UF from CADASTRO_ENDERECO where FK_CADASTRO = 52 and TIPO_ENDERECO = 0"_s)
            .AsString(),
        u"CURITIBANOS|SC"_s);
}

// Two workstations on one customer: the other one renames it while this screen edits it.
TEST_F(TelaClientes, ACustomerRenamedOnAnotherWorkstationMeanwhileIsNotOverwritten)
{
    ASSERT_NO_FATAL_FAILURE(Abrir());
    Digitar(FTela->Ed_Codigo, u"50"_s);
    Clicar("BtBtn_Pesquisar");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
    Tecla(Qt::Key_F3);
    ASSERT_TRUE(FTela->EmEdicao());
    Executar({ "update CADASTRO set RAZAO_SOCIAL = 'CARLOS SOUZA EPP' where ID = 50" });
    Digitar(FTela->DBEd_Razao, u"Carlos Souza Ltda"_s);
    Perguntas.clear();
    Respostas.enqueue(true);
    Tecla(Qt::Key_F10);
    EXPECT_EQ(Perguntas.filter(TAbsDtSet::MensagemRegistroAlterado()).size(), 1)
        << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBEd_Razao->text(), u"CARLOS SOUZA LTDA"_s);
    EXPECT_EQ(Valor(u"select RAZAO_SOCIAL from CADASTRO where ID = 50"_s).AsString(), u"CARLOS SOUZA EPP"_s);
}

// A customer registered by mistake goes with its billing address; one that already has a
// ticket, a system or a fee stays, with the way to retire it, since those rows would be left
// without their customer.
TEST_F(TelaClientes, ADeletedCustomerTakesItsBillingAddressAndOneWithRecordsIsKept)
{
    const QString recusa = u"Este cliente já tem atendimentos, tarefas, sistemas ou outros registros e não pode "
                           "ser excluído.\rPara deixar de atendê-lo, edite o cadastro e mude o Status para Inativo."_s;
    const struct {
        const char *Caso;
        const char *Registro;
        int Restantes;
    } casos[] = {
        { "a ticket", "insert into NEW_SUPORTE (ID, FK_EMPRESA, STATUS, ASSUNTO) values (900, 50, 1, 'Sem nota')", 1 },
        { "a fee", "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO) values (900, 50)", 1 },
        { "nothing but its address", nullptr, 0 },
    };
    ASSERT_NO_FATAL_FAILURE(Abrir());
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar({ "delete from NEW_SUPORTE", "delete from CADASTRO_MENSALIDADE" });
        if (caso.Registro)
            Executar({ caso.Registro });
        Digitar(FTela->Ed_Codigo, u"50"_s);
        Clicar("BtBtn_Pesquisar");
        ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
        Perguntas.clear();
        Respostas.enqueue(true);
        Clicar("Btn_Excluir");
        EXPECT_EQ(Valor(u"select count(*) from CADASTRO where ID = 50"_s).AsInteger(), caso.Restantes)
            << Perguntas.join(u'|').toStdString();
        EXPECT_EQ(Enderecos(), caso.Restantes) << Perguntas.join(u'|').toStdString();
        // The message box breaks the line where the message has its CR.
        EXPECT_EQ(Perguntas,
            QStringList { caso.Restantes ? QString(recusa).replace(u'\r', u'\n') : u"Deseja realmente excluir o Cliente?"_s });
        Respostas.clear();
    }
}

} // namespace
