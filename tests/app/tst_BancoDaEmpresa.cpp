// A company's own database, made by "caldrix-db create" with no demonstration row and no row
// written by the test: the administrator logs in with the mixed-case password he gave the tool,
// typed in the login window, and sees no message; he registers an employee on "Cadastro" >
// "Funcionário" and a user for him on "Cadastro" > "Usuário", and that user logs in and registers
// a customer on "Cadastro" > "Clientes - Dados Cadastrais". On such a database, in each layout,
// the desks work through their own screens, each on the rows the one before wrote: the
// administrator gives the desks' people their department and role and makes what the desks need
// (the support department with its grades and members, a tag; the system, a version, the
// team); at the support desk a ticket for the registered customer is opened, passed on to the
// next grade, taken by its technician and finished; a task for that customer is written, handed
// over to the developer and started by him. The database is checked after each step, and no
// login shows a message. A database made by the earlier "create" (the schema and the
// administrator alone) and the demonstration database both come out of "caldrix-db upgrade"
// with every row they had and a login without messages.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "core/TPN_Criptografia.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/tasks/TfCad_Equipe.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "development/tasks/TfCad_TarefaAnalise.h"
#include "development/tasks/TfCad_TarefaExecucao.h"
#include "development/versions/TfCad_Sistema.h"
#include "development/versions/TfCad_Versao.h"
#include "support/TRespostasModais.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/setup/TfCad_SuporteDepartamento.h"
#include "support/setup/TfCad_SuporteTag.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QProcess>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

const QString kSenhaAdministrador = u"Gui5Admin"_s;
// The job role kinds of the desks (CADASTRO_FUNCAO.TIPO).
constexpr int kCargoSuporte = 1;
constexpr int kCargoProgramador = 2;
constexpr int kCargoSuporte2 = 7;

class BancoDaEmpresa : public TDemonstracaoTeste {
protected:
    // Each test makes its database with the tool.
    void SetUp() override { FCaminho = FPasta.filePath(u"empresa.fdb"_s); }

    // The tool run as a person runs it, pEntrada typed at its questions; its exit code.
    int Ferramenta(const QStringList &pArgumentos, const QByteArray &pEntrada = {})
    {
        QProcess ferramenta;
        ferramenta.start(QStringLiteral(CALDRIX_DB_TOOL), pArgumentos);
        ferramenta.write(pEntrada);
        ferramenta.closeWriteChannel();
        EXPECT_TRUE(ferramenta.waitForFinished(300000));
        FSaida = QString::fromUtf8(ferramenta.readAllStandardOutput() + ferramenta.readAllStandardError());
        return ferramenta.exitCode();
    }

    // The guide's "Norvia.ini" for one database, and the program's own way of showing the
    // configuration's failed reads; the configuration tree is new, as in a new run.
    void IniciarNoBanco()
    {
        TSysCfgGlobals::INICIALIZAR();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_NO_FATAL_FAILURE(IniciarPrograma(
            u"[GERAL]\nQTDE_BASE=1\nBASE_DEFAULT=1\n\n[BASE_01]\nDADOS_ALIAS=Caldrix\nDADOS_PATH=%1\n"_s
                .arg(FCaminho)
                .toUtf8()));
        T_Login::InstalarExibicaoErro([this](QObject *, const Exception &E) { FErros << E.Message(); });
    }
    // The program's way out; the test's own look at the database closes too, so that the tool
    // may open the file next.
    void TearDown() override
    {
        FecharTelas();
        FModais.Descartar();
        TDemonstracaoTeste::TearDown();
        T_Login::InstalarExibicaoErro({});
        FObservador.reset();
    }
    void FecharTelas()
    {
        if (fCad_Tarefa && fCad_Tarefa->EmEdicao())
            fCad_Tarefa->Btn_CancelarClick();
        FecharTela(fCad_Sistema);
        FecharTela(fCad_Versao);
        FecharTela(fCad_Equipe);
        FecharTela(fCad_Tarefa);
        FecharTela(fCad_TarefaAnalise);
        FecharTela(fCad_TarefaExecucao);
        FecharTela(fCad_SuporteDepartamento);
        FecharTela(fCad_SuporteTag);
        for (TfCad_NovoSuporteMultiplo *janela : Atendimentos())
            delete janela;
        FecharTela(fCad_NovoSuporte);
    }

    // The company's database as the guide makes it, and the program started on it.
    void CriarBanco()
    {
        ASSERT_EQ(Ferramenta({ u"create"_s, FCaminho },
                      "Serra Azul Sistemas Ltda\n11.444.777/0001-61\nGui5Admin\nGui5Admin\n"),
            0)
            << FSaida.toStdString();
        ASSERT_NO_FATAL_FAILURE(IniciarNoBanco());
    }

    // pNome logs in with pSenha typed in the login window; nothing is shown on the way.
    void EntrarSemMensagens(const QString &pNome, const QString &pSenha, TLayout pLayout = TLayout::Classico)
    {
        FSenhas.insert(pNome, pSenha);
        FErros.clear();
        ASSERT_NE(Entrar(pNome, pLayout), 0) << FErros.join(u'|').toStdString();
        ASSERT_EQ(Layout(), pLayout);
        EXPECT_EQ(TDadosGerais::getInstance().UsuarioAtual().Nome, pNome);
        EXPECT_TRUE(FErros.isEmpty()) << FErros.join(u'|').toStdString();
        EXPECT_TRUE(MensagensDoLogin.isEmpty()) << MensagensDoLogin.join(u'|').toStdString();
    }

    // The value as text; none (no row, a null) is empty.
    QString Texto(const QString &pSql)
    {
        const Variant valor = Valor(pSql);
        return valor.IsNullOrEmpty() ? QString() : valor.AsString();
    }
    int Id(const QString &pSql) { return Valor(pSql).AsInteger(); }

    // Every question answered "Sim" as a person clicks it (the classic box's "Sim", the
    // dashboard's "Confirmar" beside "Cancelar"); every message kept.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s);
            if (!sim && pDialogo.findChild<QAbstractButton *>(u"Btn_Cancelar"_s))
                sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Fechar"_s);
            if (sim)
                sim->click();
        });
    }
    // pNome, whose password is pSenha, logs in anew at his desk: the last desk's screens closed.
    void Mesa(const QString &pNome, const QString &pSenha)
    {
        FecharTelas();
        Mensagens.clear();
        ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(pNome, pSenha, FLayout));
        ResponderSim();
        Mensagens.clear();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    // pTexto typed into the box a person clicked into.
    static void Escrever(QWidget *pCampo, const QString &pTexto)
    {
        pCampo->setFocus();
        QTest::keyClicks(pCampo, pTexto);
    }
    static TPNGrid *Lista(QWidget &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    static void Codigo(TPNButtonEdit *pEdit, int pCodigo)
    {
        Digitar(pEdit, QString::number(pCodigo));
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    // The list's row holding pTexto in some column, clicked; -1 when it is not listed.
    static int EscolherLinha(TPNGrid *pLista, const QString &pTexto)
    {
        QAbstractItemModel *modelo = pLista ? pLista->model() : nullptr;
        while (modelo && modelo->canFetchMore(QModelIndex()))
            modelo->fetchMore(QModelIndex());
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                if (modelo->index(linha, coluna).data().toString() == pTexto) {
                    ClicarLinha(pLista, linha);
                    return linha;
                }
        return -1;
    }
    int Funcionario(int pUsuario)
    {
        return Id(u"select FK_FUNCIONARIO from SYS_USUARIO where ID = %1"_s.arg(pUsuario));
    }
    QString Falas() const { return (Mensagens + FErros).join(u'|'); }

    // A person of a desk: his employee record in the company department pDepartamento with a
    // job role of kind pCargo, then his user of type "Administrador", who may open every screen
    // (this version writes no right module by module). The user's id.
    int NovaPessoa(const QString &pNome, const QString &pApelido, const QString &pCpf,
        const char *pDepartamento, int pCargo, const QString &pUsuario, const QString &pSenha)
    {
        const int departamento = Id(u"select ID from CADASTRO_DEPARTAMENTO where DESCRICAO = '%1'"_s.arg(
            QString::fromLatin1(pDepartamento)));
        const int funcao = Id(u"select ID from CADASTRO_FUNCAO where TIPO = %1"_s.arg(pCargo));
        EXPECT_TRUE(departamento && funcao) << "the created database holds departments and roles";
        const int funcionario = RegistrarFuncionario(pNome, pApelido, pCpf, departamento, funcao);
        EXPECT_NE(funcionario, 0) << Falas().toStdString();
        EXPECT_EQ(
            Texto(
                u"select FK_DEPARTAMENTO || '|' || FK_FUNCAO from CADASTRO_FUNCIONARIO where FK_CADASTRO = %1"_s
                    .arg(funcionario)),
            u"%1|%2"_s.arg(departamento).arg(funcao));
        EXPECT_TRUE(RegistrarUsuario(pUsuario, pSenha, funcionario, u"Administrador"_s))
            << Falas().toStdString();
        EXPECT_TRUE(Mensagens.isEmpty()) << Falas().toStdString();
        return Id(
            u"select ID from SYS_USUARIO where NOME = '%1' and FK_FUNCIONARIO = %2"_s.arg(pUsuario.toUpper())
                .arg(funcionario));
    }

    void RegistrarOCliente();
    void CadastrarDepartamentoDeSuporte();
    void CadastrarTag();
    void AbrirERepassar();
    void AtenderEFinalizar();
    void CadastrarSistema();
    void CadastrarVersao();
    void CadastrarEquipe();
    void Solicitar();
    void AnalisarERepassar();
    void Iniciar();

    TLayout FLayout = TLayout::Classico;
    TestSupport::TRespostasModais FModais;
    QString FCnpjCliente, FTag;
    int FSegundoTecnico = 0, FDepartamento = 0, FSuporte = 0;
    int FAnalista = 0, FDesenvolvedor = 0, FCliente = 0, FSistema = 0, FVersao = 0, FEquipe = 0, FTarefa = 0;

    QTemporaryDir FPasta;
    QString FSaida;
    QStringList FErros;
};

TEST_F(BancoDaEmpresa, TheAdministratorOfACreatedDatabaseRegistersAnEmployeeAndHisUserWhoLogsIn)
{
    ASSERT_NO_FATAL_FAILURE(CriarBanco());
    EXPECT_TRUE(FSaida.contains(u"kept in upper case"_s)) << FSaida.toStdString();
    const QString empresa = Texto(u"select ID from CADASTRO where CHK_EMPRESA = 'S'"_s);

    // The password as he gave it to the tool, typed in the login window.
    ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(u"ADMIN"_s, kSenhaAdministrador));
    EXPECT_EQ(TDadosGerais::getInstance().EmpresaID(), empresa.toInt()) << "the company of the parameter row";
    EXPECT_EQ(GSysCfg().Empresa(empresa.toInt()).RazaoSocial, u"SERRA AZUL SISTEMAS LTDA"_s);
    // What an employee is given on his screen, which no screen makes: the company departments
    // and a job role of each kind.
    EXPECT_EQ(
        Texto(
            u"select list(DESCRICAO, ',') from (select DESCRICAO from CADASTRO_DEPARTAMENTO order by ID)"_s),
        u"ADMINISTRATIVO,SUPORTE,DESENVOLVIMENTO,TESTE"_s);
    EXPECT_EQ(
        Texto(u"select list(TIPO || ':' || DESCRICAO, ',') from (select TIPO, DESCRICAO from CADASTRO_FUNCAO "
              "order by TIPO)"_s),
        u"0:ADMINISTRATIVO,1:SUPORTE,2:PROGRAMADOR,3:FISCAL,4:REPRESENTANTE,5:SETOR DE TESTES,6:SUPORTE SP,"
        "7:SUPORTE NÍVEL 2,8:SUPORTE NÍVEL 3,9:REQUISITOS"_s);

    // The employee, then his user with every right.
    const int funcionario = RegistrarFuncionario(u"Mariana Costa Pereira"_s, u"Mariana"_s, u"52998224725"_s);
    ASSERT_NE(funcionario, 0) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Texto(
            u"select RAZAO_SOCIAL || '|' || CHK_FUNCIONARIO || '|' || CHK_EMPRESA || '|' || STATUS || '|' || "
            "FK_EMPRESA || '|' || FISICA_JURIDICA from CADASTRO where ID = %1"_s.arg(funcionario)),
        u"MARIANA COSTA PEREIRA|S|N|1|"_s + empresa + u"|F"_s);
    ASSERT_TRUE(RegistrarUsuario(u"mariana"_s, u"Suporte#26"_s, funcionario, u"Administrador"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Texto(
            u"select TIPO || '|' || STATUS || '|' || FK_FUNCIONARIO from SYS_USUARIO where NOME = 'MARIANA'"_s),
        u"1|0|%1"_s.arg(funcionario));

    // She logs in with the password as she types it.
    ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(u"MARIANA"_s, u"suporte#26"_s));
    EXPECT_TRUE(MenuHabilitado(u"Mn_CadUsuario"_s));
    EXPECT_TRUE(MenuHabilitado(u"Mn_CadFuncionario"_s));

    // She registers the company's first customer, one the support desk can choose.
    const int cliente
        = RegistrarCliente(u"Padaria Sol Dourado Ltda"_s, u"Sol Dourado"_s, u"45723174000110"_s);
    ASSERT_NE(cliente, 0) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Mensagens,
        QStringList {
            u"Nenhuma mensalidade/implantação está ativa! deseja realmente gravar o cliente como ativo?"_s });
    EXPECT_EQ(
        Texto(
            u"select RAZAO_SOCIAL || '|' || FANTASIA || '|' || CNPJ_CPF || '|' || FISICA_JURIDICA || '|' || "
            "CHK_CLIENTE || '|' || CHK_SISTEMAS || '|' || STATUS || '|' || STATUS_SISTEMAS || '|' || "
            "FK_EMPRESA from CADASTRO where ID = %1"_s.arg(cliente)),
        u"PADARIA SOL DOURADO LTDA|SOL DOURADO|45.723.174/0001-10|J|S|S|1|1|"_s + empresa);
}

const QString kAssunto = u"CUPOM SAI SEM O DESCONTO"_s;

// The administrator's set-up of the development desks, each on its screen: the company's
// system, its first version, and the team of the developer.
void BancoDaEmpresa::CadastrarSistema()
{
    TfCad_Sistema *tela = AbrirPeloNome(u"Mn_CadSistema"_s, fCad_Sistema);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Digitar(tela->DBEd_Codigo, u"10"_s);
    Digitar(tela->DBEd_Descricao, u"Caixa da loja"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    FSistema = 10;
    EXPECT_EQ(Texto(u"select DESCRICAO from SISTEMA where ID = 10"_s), u"CAIXA DA LOJA"_s);
}

void BancoDaEmpresa::CadastrarVersao()
{
    TfCad_Versao *tela = AbrirPeloNome(u"Mn_CadVersao"_s, fCad_Versao);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Digitar(tela->DBEd_Descricao, u"2027.1"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    FVersao = Id(u"select ID from VERSAO where DESCRICAO = '2027.1'"_s);
    ASSERT_NE(FVersao, 0);
    EXPECT_EQ(Id(u"select STATUS from VERSAO where ID = %1"_s.arg(FVersao)), 0) << "in development";
}

void BancoDaEmpresa::CadastrarEquipe()
{
    TfCad_Equipe *tela = AbrirPeloNome(u"Mn_CadEquipe"_s, fCad_Equipe);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Digitar(tela->DBEd_Descricao, u"Equipe da loja"_s);
    // The analyst is of the team too: the analysis queue lists the tasks of her teams.
    for (const auto &[usuario, nome] :
        { std::pair { FAnalista, u"MARIANA"_s }, { FDesenvolvedor, u"RAFAEL"_s } }) {
        Clicar(tela->Btn_Item_Novo);
        Digitar(tela->DBBtnEd_Usuario, QString::number(usuario));
        EXPECT_TRUE(TestSupport::AguardarTela([tela, nome] { return tela->DBLbl_Usuario->text() == nome; }))
            << tela->DBLbl_Usuario->text().toStdString();
        Clicar(tela->Btn_Item_Gravar);
    }
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    FEquipe = Id(u"select ID from PROG_EQUIPE where DESCRICAO = 'EQUIPE DA LOJA'"_s);
    EXPECT_EQ(
        Texto(
            u"select list(FK_USUARIO) from (select FK_USUARIO from PROG_EQUIPE_USUARIO where FK_EQUIPE = %1 "
            "order by FK_USUARIO)"_s.arg(FEquipe)),
        u"%1,%2"_s.arg(FAnalista).arg(FDesenvolvedor));
}

// The analyst writes the task for the customer on "Tarefa" > "Solicitação de Tarefas".
void BancoDaEmpresa::Solicitar()
{
    TfCad_Tarefa *tela = AbrirPeloNome(u"Mn_TafTarefa"_s, fCad_Tarefa);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Codigo(tela->DBBtnEd_Cliente, FCliente);
    Codigo(tela->DBBtnEd_Sistema, FSistema);
    Codigo(tela->DBBtnEd_Versao, FVersao);
    Codigo(tela->DBBtnEd_Equipe, FEquipe);
    Escolher(tela->DBCmb_Tipo, u"Erro"_s);
    Escolher(tela->DBCmb_Impacto, u"3"_s);
    Escolher(tela->DBCmb_Incidencia, u"2"_s);
    Digitar(tela->DBEd_Assunto, kAssunto);
    Clicar(tela->Btn_ItemNovo);
    ASSERT_TRUE(TestSupport::AguardarTela([tela] {
        return tela->DBMm_Solicitacao->toPlainText().startsWith(u"Ambiente: "_s);
    })) << Falas().toStdString();
    QTest::keyClick(tela->DBMm_Solicitacao, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(tela->DBMm_Solicitacao, u"O desconto do cliente some ao fechar o cupom"_s);
    Clicar(tela->Btn_ItemGravar);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();

    FTarefa = Id(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(kAssunto));
    ASSERT_NE(FTarefa, 0);
    EXPECT_EQ(Texto(u"select STATUS || '|' || FK_CADASTRO || '|' || FK_VERSAO || '|' || FK_EQUIPE || '|' || "
                    u"FK_SISTEMA "
                    "from TAREFA where ID = %1"_s.arg(FTarefa)),
        u"0|%1|%2|%3|%4"_s.arg(FCliente).arg(FVersao).arg(FEquipe).arg(FSistema));
    EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1 and STATUS = 0"_s.arg(FTarefa)), 1);
}

// The analyst approves it on "Tarefa" > "Análise de Tarefas" and hands it to the developer.
void BancoDaEmpresa::AnalisarERepassar()
{
    TfCad_TarefaAnalise *tela = AbrirPeloNome(u"Mn_TafAnalise"_s, fCad_TarefaAnalise);
    ASSERT_TRUE(tela);
    Clicar(tela->Filtro()->Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&] { return EscolherLinha(Lista(*tela), kAssunto) >= 0; }))
        << Falas().toStdString();
    Clicar(Botao(*tela, "Btn_Analisar"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    QTest::keyClicks(tela->DBMmo_Analise, u"Confere: o desconto cai ao totalizar."_s);
    QStringList oferecidos;
    FModais.Adicionar([&oferecidos](QWidget &pJanela) {
        pJanela.activateWindow();
        auto *desenvolvedor = pJanela.findChild<QComboBox *>(u"Cmb_Desenvolvedor"_s);
        for (int i = 0; desenvolvedor && i < desenvolvedor->count(); ++i)
            oferecidos << desenvolvedor->itemText(i);
        Escolher(desenvolvedor, u"RAFAEL"_s);
        Escolher(pJanela.findChild<QComboBox *>(u"Cmb_ReuniaoVersao"_s), u"Não"_s);
        Clicar(Botao(pJanela, "Btn_Confirmar"));
        if (pJanela.isVisible())
            pJanela.close();
    });
    Clicar(Botao(*tela, "Btn_AprovarRepassar"));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(oferecidos, QStringList { u"RAFAEL"_s }) << "the developers of the task's team";
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    EXPECT_EQ(Id(u"select STATUS from TAREFA where ID = %1"_s.arg(FTarefa)), 4);
    EXPECT_EQ(
        Texto(u"select FK_DESENVOLVEDOR || '|' || FK_ANALISTA || '|' || coalesce(FK_REQUISICAO, 'vazio') "
              "from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa)),
        u"%1|%2|vazio"_s.arg(FDesenvolvedor).arg(FAnalista));
}

// The developer starts it on "Desenvolvimento" > "Tarefa" > "Minhas Tarefas": its request is
// made for him.
void BancoDaEmpresa::Iniciar()
{
    TfCad_TarefaExecucao *tela = AbrirPeloNome(u"Mn_DesTarefaExecucao"_s, fCad_TarefaExecucao);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "BtBtn_Pesquisar"));
    int linha = -1;
    ASSERT_TRUE(TestSupport::AguardarTela([&] {
        return (linha = EscolherLinha(Lista(*tela), kAssunto)) >= 0;
    })) << Falas().toStdString();
    DuploClique(Lista(*tela), linha);
    ASSERT_TRUE(TestSupport::AguardarTela([tela] { return Botao(*tela, "Btn_Iniciar")->isEnabled(); }))
        << Falas().toStdString();
    Clicar(Botao(*tela, "Btn_Iniciar"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisição Gerada com Sucesso !"_s)) << Falas().toStdString();
    const int requisicao
        = Id(u"select coalesce(FK_REQUISICAO, 0) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa));
    ASSERT_NE(requisicao, 0) << Falas().toStdString();
    EXPECT_EQ(Id(u"select STATUS from TAREFA where ID = %1"_s.arg(FTarefa)), 5);
    EXPECT_EQ(Texto(u"select STATUS || '|' || FK_CADASTRO || '|' || FK_VERSAO || '|' || FK_PROGRAMADOR from "
                    "REQUISICAO where ID = %1"_s.arg(requisicao)),
        u"0|%1|%2|%3"_s.arg(FCliente).arg(FVersao).arg(FDesenvolvedor));
}

// The desk's customer, registered on "Cadastro" > "Clientes - Dados Cadastrais" by the user
// logged in; her questions are answered "Sim" again after the screen's own.
void BancoDaEmpresa::RegistrarOCliente()
{
    FCnpjCliente = u"45723174000110"_s;
    FCliente = RegistrarCliente(u"Padaria Sol Dourado Ltda"_s, u"Sol Dourado"_s, FCnpjCliente);
    ResponderSim();
    ASSERT_NE(FCliente, 0) << Falas().toStdString();
    EXPECT_EQ(
        Texto(u"select CHK_CLIENTE || CHK_SISTEMAS || STATUS from CADASTRO where ID = %1"_s.arg(FCliente)),
        u"SS1"_s);
    Mensagens.clear();
}

// The administrator makes the support department over the company department "SUPORTE" on
// "Cadastro" > "Suporte" > "Departamento", with two grades and a support user in each.
void BancoDaEmpresa::CadastrarDepartamentoDeSuporte()
{
    FDepartamento = Id(u"select ID from CADASTRO_DEPARTAMENTO where DESCRICAO = 'SUPORTE'"_s);
    TfCad_SuporteDepartamento *tela = AbrirPeloNome(u"Mn_CadSuporteDepartamento"_s, fCad_SuporteDepartamento);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Codigo(tela->DBBtnEd_Departamento, FDepartamento);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] {
        return tela->DBLbl_Departamento->text() == u"SUPORTE"_s;
    })) << tela->DBLbl_Departamento->text().toStdString();
    Escolher(tela->DBCmbBox_Grau, u"Grau 2"_s);
    ClicarAba(tela->PgCtrl_Detalhe, tela->PgCtrl_Detalhe->indexOf(tela->TbSht_Integrantes));
    for (const auto &[usuario, grau] :
        { std::pair { FAnalista, u"Grau 1"_s }, { FSegundoTecnico, u"Grau 2"_s } }) {
        Clicar(tela->Btn_NovoIntegrante);
        ASSERT_TRUE(TestSupport::AguardarTela([tela] { return tela->DBBtnEd_Integrante->text().isEmpty(); }));
        Digitar(tela->DBBtnEd_Integrante, QString::number(Funcionario(usuario)));
        Escolher(tela->DBCmbBox_GrauIntegrante, grau);
        Clicar(tela->Btn_GravarIntegrante);
    }
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->Grd_Integrantes) == 2; }))
        << Linhas(tela->Grd_Integrantes) << " " << Falas().toStdString();
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    EXPECT_EQ(
        Texto(
            u"select min(D.GRAU) || '|' || min(D.STATUS) || '|' || list(I.FK_CADASTRO || ':' || I.GRAU) from "
            "SUPORTE_DEPARTAMENTO D join SUPORTE_DEPTO_INTEGRANTE I on I.FK_SUPORTE_DEPARTAMENTO = D.ID "
            "where D.FK_CADASTRO_DEPARTAMENTO = %1"_s.arg(FDepartamento)),
        u"2|0|%1:1,%2:2"_s.arg(Funcionario(FAnalista)).arg(Funcionario(FSegundoTecnico)));
}

// A ticket is finished with a tag: the administrator makes the first on "Cadastro" > "Suporte"
// > "Tag".
void BancoDaEmpresa::CadastrarTag()
{
    TfCad_SuporteTag *tela = AbrirPeloNome(u"Mn_CadSuporteTag"_s, fCad_SuporteTag);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Falas().toStdString();
    Digitar(tela->DBEd_Descricao, u"Cupom fiscal"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Falas().toStdString();
    FTag = Texto(u"select ID from SUPORTE_TAG where DESCRICAO = 'CUPOM FISCAL' and STATUS = 0"_s);
    ASSERT_FALSE(FTag.isEmpty());
}

// The support user of grade 1 at her desk ("Suporte" > "Suporte" > "Atendimentos"): "Novo"
// (F2) opens a ticket for the customer typed by his CNPJ, which she passes on to the next grade.
void BancoDaEmpresa::AbrirERepassar()
{
    TfCad_NovoSuporte *mesa = AbrirPeloNome(u"Mn_SupNovoSuporte"_s, fCad_NovoSuporte);
    ASSERT_TRUE(mesa);
    ResponderNovoAtendimento(FModais, FCnpjCliente);
    QTest::keyClick(mesa, Qt::Key_F2);
    ASSERT_EQ(Atendimentos().size(), 1) << Falas().toStdString();
    FModais.Descartar();
    TfCad_NovoSuporteMultiplo *janela = Atendimentos().first();
    ASSERT_TRUE(janela->EmAtendimento());
    FSuporte = janela->Cadastro()->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(
        Texto(u"select STATUS || '|' || FK_EMPRESA || '|' || FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(
            FSuporte)),
        u"0|%1|%2"_s.arg(FCliente).arg(Funcionario(FAnalista)));
    Escrever(janela->DBED_Assunto, u"CUPOM SEM DESCONTO"_s);
    Escrever(janela->DBMmo_Problema, u"O desconto some ao fechar o cupom."_s);
    Escrever(janela->DBEd_Contato, u"JOANA"_s);
    Escrever(janela->DBEd_AcessoRemoto, u"anydesk 123"_s);
    Escrever(janela->DBMm_AnaliseAtndmnt, u"Acontece em todos os caixas."_s);
    janela->DBCmbBox_Contatado->setFocus();
    QTest::keyClick(janela->DBCmbBox_Contatado, Qt::Key_Down);
    QTest::keyClick(janela->DBCmbBox_Contatado, Qt::Key_Tab);
    QTest::keyClicks(janela->Mult_Tags->EdPesquisa(), FTag);
    QTest::keyClick(janela->Mult_Tags->EdPesquisa(), Qt::Key_Return);
    ASSERT_EQ(janela->Mult_Tags->Count(), 1);
    Mensagens.clear();
    FinalizarAtendimento(FModais, *janela, u"Repassar para o próximo Grau"_s);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return Atendimentos().isEmpty(); })) << Falas().toStdString();
    EXPECT_EQ(
        Texto(u"select STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU || '|' || TAG || '|' || "
              "ASSUNTO from NEW_SUPORTE where ID = %1"_s.arg(FSuporte)),
        u"1|%1|2|%2||CUPOM SEM DESCONTO"_s.arg(FDepartamento).arg(FTag))
        << "waiting in the department's queue of grade 2";
}

// The support user of grade 2 refreshes his desk and takes the waiting ticket with "Atender"
// (F6); he finishes it as done.
void BancoDaEmpresa::AtenderEFinalizar()
{
    TfCad_NovoSuporte *mesa = AbrirPeloNome(u"Mn_SupNovoSuporte"_s, fCad_NovoSuporte);
    ASSERT_TRUE(mesa);
    Clicar(mesa->Btn_AtualizarInfo);
    ResponderNovoAtendimento(FModais, QString());
    QTest::keyClick(mesa, Qt::Key_F6);
    ASSERT_EQ(Atendimentos().size(), 1) << Falas().toStdString();
    FModais.Descartar();
    TfCad_NovoSuporteMultiplo *janela = Atendimentos().first();
    ASSERT_TRUE(janela->EmAtendimento());
    EXPECT_EQ(janela->Cadastro()->Campo(u"ID"_s)->AsInteger(), FSuporte);
    EXPECT_EQ(Texto(u"select STATUS || '|' || FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(FSuporte)),
        u"0|%1"_s.arg(Funcionario(FSegundoTecnico)));
    Escrever(janela->DBMm_AnaliseAtndmnt, u"Desconto aplicado antes do total."_s);
    Mensagens.clear();
    FinalizarAtendimento(FModais, *janela, u"Finalizar como Concluido"_s);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return Atendimentos().isEmpty(); })) << Falas().toStdString();
    EXPECT_EQ(
        Texto(u"select STATUS || '|' || FK_TECNICO || '|' || iif(DATA_FINAL is null, 'aberto', 'fechado') "
              "from NEW_SUPORTE where ID = %1"_s.arg(FSuporte)),
        u"3|%1|fechado"_s.arg(Funcionario(FSegundoTecnico)));
    EXPECT_EQ(
        Texto(
            u"select list(FK_TECNICO || ':' || iif(DATA_FINAL is null, 'aberto', 'fechado')) from "
            "(select FK_TECNICO, DATA_FINAL from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 order by ID)"_s
                .arg(FSuporte)),
        u"%1:fechado,%2:fechado"_s.arg(Funcionario(FAnalista)).arg(Funcionario(FSegundoTecnico)))
        << "both attendances closed, one of each technician";
}

// On the company's own database, in each layout: the administrator makes the two people of the
// desks and what the desks need; the analyst writes the task for a customer and hands it to the
// developer, who starts it.
TEST_F(BancoDaEmpresa, ATaskIsWrittenHandedOverAndStartedByThePeopleTheAdministratorMade)
{
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Dashboard ? "dashboard" : "classic");
        FLayout = layout;
        FCaminho = FPasta.filePath(layout == TLayout::Dashboard ? u"dashboard.fdb"_s : u"classico.fdb"_s);
        ASSERT_NO_FATAL_FAILURE(CriarBanco());
        ASSERT_NO_FATAL_FAILURE(Mesa(u"ADMIN"_s, kSenhaAdministrador));
        FAnalista = NovaPessoa(u"Mariana Costa Pereira"_s, u"Mariana"_s, u"52998224725"_s, "SUPORTE",
            kCargoSuporte, u"mariana"_s, u"Suporte#26"_s);
        FDesenvolvedor = NovaPessoa(u"Rafael Souza Lima"_s, u"Rafael"_s, u"11144477735"_s, "DESENVOLVIMENTO",
            kCargoProgramador, u"rafael"_s, u"Codigo#26"_s);
        ASSERT_TRUE(FAnalista && FDesenvolvedor);
        ASSERT_NO_FATAL_FAILURE(CadastrarSistema());
        ASSERT_NO_FATAL_FAILURE(CadastrarVersao());
        ASSERT_NO_FATAL_FAILURE(CadastrarEquipe());

        ASSERT_NO_FATAL_FAILURE(Mesa(u"MARIANA"_s, u"Suporte#26"_s));
        ASSERT_NO_FATAL_FAILURE(RegistrarOCliente());
        ASSERT_NO_FATAL_FAILURE(Solicitar());
        ASSERT_NO_FATAL_FAILURE(AnalisarERepassar());
        ASSERT_NO_FATAL_FAILURE(Mesa(u"RAFAEL"_s, u"Codigo#26"_s));
        ASSERT_NO_FATAL_FAILURE(Iniciar());
        EXPECT_EQ(FModais.Inesperados, 0);
        TearDown();
    }
}

// On the company's own database, in each layout: the administrator makes the support user
// and her support department; she opens a ticket for a customer, attends it and finishes it.
TEST_F(BancoDaEmpresa, ATicketIsOpenedAttendedAndFinishedByTheSupportUserTheAdministratorMade)
{
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Dashboard ? "dashboard" : "classic");
        FLayout = layout;
        FCaminho
            = FPasta.filePath(layout == TLayout::Dashboard ? u"suporte-dashboard.fdb"_s : u"suporte.fdb"_s);
        ASSERT_NO_FATAL_FAILURE(CriarBanco());
        ASSERT_NO_FATAL_FAILURE(Mesa(u"ADMIN"_s, kSenhaAdministrador));
        FAnalista = NovaPessoa(u"Mariana Costa Pereira"_s, u"Mariana"_s, u"52998224725"_s, "SUPORTE",
            kCargoSuporte, u"mariana"_s, u"Suporte#26"_s);
        FSegundoTecnico = NovaPessoa(u"Paulo Mendes Rocha"_s, u"Paulo"_s, u"39053344705"_s, "SUPORTE",
            kCargoSuporte2, u"paulo"_s, u"Nivel2#26"_s);
        ASSERT_TRUE(FAnalista && FSegundoTecnico);
        ASSERT_NO_FATAL_FAILURE(CadastrarDepartamentoDeSuporte());
        ASSERT_NO_FATAL_FAILURE(CadastrarTag());

        ASSERT_NO_FATAL_FAILURE(Mesa(u"MARIANA"_s, u"Suporte#26"_s));
        ASSERT_NO_FATAL_FAILURE(RegistrarOCliente());
        ASSERT_NO_FATAL_FAILURE(AbrirERepassar());
        ASSERT_NO_FATAL_FAILURE(Mesa(u"PAULO"_s, u"Nivel2#26"_s));
        ASSERT_NO_FATAL_FAILURE(AtenderEFinalizar());
        EXPECT_EQ(FModais.Inesperados, 0);
        TearDown();
    }
}

// The rows of every table of the database, to tell that an upgrade kept them.
QString ContagemDeLinhas(TestSupport::TObservador &pObservador)
{
    QStringList tabelas;
    const QString lista
        = pObservador
              .Valor(
                  u"select list(trim(RDB$RELATION_NAME), ',') from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 "
                  "and RDB$VIEW_BLR is null"_s)
              .AsString();
    QStringList contagens;
    for (const QString &tabela : lista.split(u','))
        contagens << tabela + u'=' + pObservador.Valor(u"select count(*) from "_s + tabela).AsString();
    contagens.sort();
    return contagens.join(u';');
}

// A database the earlier "create" made (the schema and the administrator, nothing else), and
// one with the demonstration rows: after "caldrix-db upgrade" every row is still there, the
// first gets its company and parameter rows, and the administrator of each logs in without a
// message. Before its upgrade the first one's login shows one message, not one per value.
TEST_F(BancoDaEmpresa, AnUpgradeKeepsEveryRowAndEndsAtALoginWithoutMessages)
{
    const struct {
        const char *Caso;
        bool Demonstracao;
        QString Senha;
        QStringList Opcoes;
    } casos[] = {
        { "made by the earlier create", false, u"ANTIGA1"_s,
            { u"--company"_s, u"Serra Azul"_s, u"--cnpj"_s, u"11444777000161"_s } },
        { "the demonstration", true, u"CALDRIX"_s, {} },
    };
    int n = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FCaminho = FPasta.filePath(u"antigo%1.fdb"_s.arg(++n));
        {
            // What the earlier tool left: the schema and its record, then the rows.
            auto banco = TFbAttachment::CreateDatabase(TestSupport::TestDatabase::Params(FCaminho));
            TDbSchema::CreateRecord(*banco);
            const QString schema = TestSupport::TestDatabase::SchemaDir();
            QStringList scripts = TDbSchema::SchemaFiles(schema);
            if (caso.Demonstracao)
                scripts << TDbSchema::SchemaFiles(QDir(schema).filePath(u"demo"_s));
            TDbSchema::ApplyMissing(*banco, schema, scripts);
            if (!caso.Demonstracao) {
                const AnsiString sal = "0123abcde";
                TFbTransaction transacao(*banco);
                transacao.Start();
                banco->ExecuteImmediate(transacao,
                    u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA) "
                    u"values "
                    "(1, 'ADMIN', 1, 0, 1, '0123abcde', '%1')"_s.arg(
                        Rtl::FromAnsi(TPN_Criptografia::CriptografarSenha(Rtl::ToAnsi(caso.Senha), sal))));
                transacao.Commit();
            }
            banco->Detach();
        }
        if (!caso.Demonstracao) {
            // Before the upgrade its parameter rows are missing: the login goes on with their
            // defaults and says so once, naming the way to complete them.
            ASSERT_NO_FATAL_FAILURE(IniciarNoBanco());
            FSenhas.insert(u"ADMIN"_s, caso.Senha);
            ASSERT_NE(Entrar(u"ADMIN"_s), 0) << FErros.join(u'|').toStdString();
            ASSERT_EQ(FErros.size(), 1) << FErros.join(u'|').toStdString();
            EXPECT_TRUE(FErros.first().contains(u"caldrix-db upgrade"_s)) << FErros.first().toStdString();
            TearDown();
        }
        QString antes;
        {
            TestSupport::TObservador observador(FCaminho);
            antes = ContagemDeLinhas(observador);
        }
        ASSERT_EQ(Ferramenta(QStringList { u"upgrade"_s, FCaminho } + caso.Opcoes), 0)
            << FSaida.toStdString();
        ASSERT_NO_FATAL_FAILURE(IniciarNoBanco());
        const QString depois = ContagemDeLinhas(*FObservador);
        if (caso.Demonstracao) {
            EXPECT_EQ(depois, antes) << "nothing added, nothing lost";
        } else {
            EXPECT_TRUE(FSaida.contains(u"Added the parameter row."_s)) << FSaida.toStdString();
            EXPECT_TRUE(FSaida.contains(u"Added the company departments."_s)) << FSaida.toStdString();
            EXPECT_TRUE(FSaida.contains(u"Added the job roles."_s)) << FSaida.toStdString();
            EXPECT_EQ(Texto(u"select count(*) from CADASTRO_FUNCAO where TIPO = 2"_s), u"1"_s)
                << "a developer's role";
            EXPECT_EQ(Texto(u"select count(*) from SYS_USUARIO where NOME = 'ADMIN'"_s), u"1"_s);
            EXPECT_EQ(Texto(u"select FK_EMPRESA from PARAMETROS"_s),
                Texto(u"select ID from CADASTRO where CHK_EMPRESA = 'S'"_s));
        }
        ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(u"ADMIN"_s, caso.Senha));
        TearDown();
    }
}

} // namespace
