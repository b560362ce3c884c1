// A company's own database, made by "caldrix-db create" with no demonstration row and no row
// written by the test: the administrator logs in with the mixed-case password he gave the tool,
// typed in the login window, and sees no message; he registers an employee on "Cadastro" >
// "Funcionário" and a user for him on "Cadastro" > "Usuário", and that user logs in and registers
// a customer on "Cadastro" > "Clientes - Dados Cadastrais". The database is checked after each
// step. A database made by the earlier "create" (the schema and the administrator alone) and the
// demonstration database both come out of "caldrix-db upgrade" with every row they had and a
// login without messages.

#include "DemonstracaoTeste.h"

#include "core/TPN_Criptografia.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QString kSenhaAdministrador = u"Gui5Admin"_s;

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
        TDemonstracaoTeste::TearDown();
        T_Login::InstalarExibicaoErro({});
        FObservador.reset();
    }

    // pNome logs in with pSenha typed in the login window; nothing is shown on the way.
    void EntrarSemMensagens(const QString &pNome, const QString &pSenha)
    {
        FSenhas.insert(pNome, pSenha);
        FErros.clear();
        ASSERT_NE(Entrar(pNome), 0) << FErros.join(u'|').toStdString();
        EXPECT_EQ(TDadosGerais::getInstance().UsuarioAtual().Nome, pNome);
        EXPECT_TRUE(FErros.isEmpty()) << FErros.join(u'|').toStdString();
        EXPECT_TRUE(MensagensDoLogin.isEmpty()) << MensagensDoLogin.join(u'|').toStdString();
    }

    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }

    QTemporaryDir FPasta;
    QString FSaida;
    QStringList FErros;
};

TEST_F(BancoDaEmpresa, TheAdministratorOfACreatedDatabaseRegistersAnEmployeeAndHisUserWhoLogsIn)
{
    ASSERT_EQ(Ferramenta({ u"create"_s, FCaminho },
                  "Serra Azul Sistemas Ltda\n11.444.777/0001-61\nGui5Admin\nGui5Admin\n"),
        0)
        << FSaida.toStdString();
    EXPECT_TRUE(FSaida.contains(u"kept in upper case"_s)) << FSaida.toStdString();
    ASSERT_NO_FATAL_FAILURE(IniciarNoBanco());
    const QString empresa = Texto(u"select ID from CADASTRO where CHK_EMPRESA = 'S'"_s);

    // The password as he gave it to the tool, typed in the login window.
    ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(u"ADMIN"_s, kSenhaAdministrador));
    EXPECT_EQ(TDadosGerais::getInstance().EmpresaID(), empresa.toInt()) << "the company of the parameter row";
    EXPECT_EQ(GSysCfg().Empresa(empresa.toInt()).RazaoSocial, u"SERRA AZUL SISTEMAS LTDA"_s);

    // The employee, then his user with every right.
    const int funcionario = RegistrarFuncionario(u"Mariana Costa Pereira"_s, u"Mariana"_s, u"52998224725"_s);
    ASSERT_NE(funcionario, 0) << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select RAZAO_SOCIAL || '|' || CHK_FUNCIONARIO || '|' || CHK_EMPRESA || '|' || STATUS || '|' || "
                    "FK_EMPRESA || '|' || FISICA_JURIDICA from CADASTRO where ID = %1"_s.arg(funcionario)),
        u"MARIANA COSTA PEREIRA|S|N|1|"_s + empresa + u"|F"_s);
    ASSERT_TRUE(RegistrarUsuario(u"mariana"_s, u"Suporte#26"_s, funcionario, u"Administrador"_s))
        << Mensagens.join(u'|').toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select TIPO || '|' || STATUS || '|' || FK_FUNCIONARIO from SYS_USUARIO where NOME = 'MARIANA'"_s),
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
            EXPECT_EQ(Texto(u"select count(*) from SYS_USUARIO where NOME = 'ADMIN'"_s), u"1"_s);
            EXPECT_EQ(Texto(u"select FK_EMPRESA from PARAMETROS"_s),
                Texto(u"select ID from CADASTRO where CHK_EMPRESA = 'S'"_s));
        }
        ASSERT_NO_FATAL_FAILURE(EntrarSemMensagens(u"ADMIN"_s, caso.Senha));
        TearDown();
    }
}

} // namespace
