// The guide's set-up for several workstations, followed as it is written, on a Firebird server
// the test starts on 127.0.0.1: "caldrix-db create" makes the database with its first
// administrator, whose password is typed at the tool's question; then two workstations (two
// programs at once) with the guide's "Norvia.ini" and "Instalacao.ini" log in as him through the
// program's own login and main window, both at the same time; on one he registers an employee
// with his department and role, and his user (step 5), who then logs in on the other.

#include "DemonstracaoTeste.h"

#include "core/TDadosGerais.h"
#include "support/TServidorFirebirdTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using TestSupport::TServidorFirebirdTeste;

namespace {

const QString kEstacao = u"InstalacaoServidor.AWorkstationLogsInAsTheAdministrator"_s;
// Mixed case, as a person types it; the login window sends it in upper case.
const QString kSenhaAdministrador = u"Estacoes#2026"_s;
// The password the administrator gives the second user, typed by him in lower case.
const QString kSenhaUsuario = u"rafael#2026"_s;
// The company the tool asks for.
const QString kEmpresa = u"Serra Azul Sistemas Ltda"_s;
const QString kCnpj = u"11.444.777/0001-61"_s;

// The guide's blocks of pLinguagem ("sh", "ini"), in order, as a reader copies them.
QStringList BlocosDoGuia(const QString &pLinguagem)
{
    QFile guia(qEnvironmentVariable("CALDRIX_SOURCE_DIR") + u"/docs/guia/instalacao.md"_s);
    EXPECT_TRUE(guia.open(QIODevice::ReadOnly)) << guia.fileName().toStdString();
    const QString texto = QString::fromUtf8(guia.readAll());
    const QString secao = texto.mid(texto.indexOf(u"## Several workstations on one server"_s));
    QStringList blocos;
    const QRegularExpression bloco(u"```%1\\n(.*?)```"_s.arg(pLinguagem), QRegularExpression::DotMatchesEverythingOption);
    for (auto achado = bloco.globalMatch(secao); achado.hasNext();) {
        QStringList linhas;
        for (const QString &linha : achado.next().captured(1).split(u'\n'))
            linhas << linha.trimmed();
        blocos << linhas.join(u'\n').trimmed();
    }
    return blocos;
}

// The guide's example names, for this test's server.
QString NesteServidor(QString pTexto, int pPorta, const QString &pPasta, const QString &pSenhaSysdba)
{
    return pTexto.replace(u"servidor:"_s, u"127.0.0.1/%1:"_s.arg(pPorta))
        .replace(u"DADOS_IP=servidor"_s, u"DADOS_IP=127.0.0.1"_s)
        .replace(u"FIREBIRD_PORTA=3050"_s, u"FIREBIRD_PORTA=%1"_s.arg(pPorta))
        .replace(u"/srv/caldrix"_s, pPasta)
        .replace(u"<SYSDBA password>"_s, pSenhaSysdba);
}

class InstalacaoServidor : public TDemonstracaoTeste {
protected:
    // Each program of the test starts itself, on the server.
    void SetUp() override {}

    // Every workstation marks pEtapa in the shared folder and waits for the other's mark.
    static bool AmbasEm(const QString &pPasta, const QString &pEtapa)
    {
        QFile marca(QDir(pPasta).filePath(pEtapa + u"-"_s + QString::number(QCoreApplication::applicationPid())));
        if (!marca.open(QIODevice::WriteOnly))
            return false;
        marca.close();
        return QTest::qWaitFor(
            [&] { return QDir(pPasta).entryList({ pEtapa + u"-*"_s }, QDir::Files).size() == 2; }, 60000);
    }
};

TEST_F(InstalacaoServidor, TheGuidesSetUpEndsAtTheAdministratorsLoginOnTwoWorkstations)
{
    if (TServidorFirebirdTeste::Filho().Iniciado())
        GTEST_SKIP() << "a workstation of the set-up";
    const QString motivo = TServidorFirebirdTeste::Iniciar();
    if (!motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    const int porta = TServidorFirebirdTeste::Porta();
    const QString pasta = TServidorFirebirdTeste::Raiz();

    // Step 2: the guide's command, the administrator's password typed at its two questions.
    const QStringList comandos = BlocosDoGuia(u"sh"_s);
    ASSERT_EQ(comandos.size(), 1);
    const QStringList comando = NesteServidor(comandos[0], porta, pasta, TServidorFirebirdTeste::Senha())
                                    .split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(comando.size(), 4) << comandos[0].toStdString();
    ASSERT_TRUE(comando[0].startsWith(u"ISC_PASSWORD='"_s));
    ASSERT_EQ(comando[1], u"caldrix-db"_s);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"ISC_PASSWORD"_s, comando[0].section(u'\'', 1, 1));
    QProcess ferramenta;
    ferramenta.setProcessEnvironment(ambiente);
    ferramenta.start(QStringLiteral(CALDRIX_DB_TOOL), comando.mid(2));
    ferramenta.write(
        QStringList { kEmpresa, kCnpj, kSenhaAdministrador, kSenhaAdministrador }.join(u'\n').toUtf8()
        + "\n");
    ferramenta.closeWriteChannel();
    ASSERT_TRUE(ferramenta.waitForFinished(180000));
    const QString saida = QString::fromUtf8(ferramenta.readAllStandardOutput());
    ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains(u"with the administrator ADMIN"_s)) << saida.toStdString();
    EXPECT_TRUE(saida.contains(u"kept in upper case"_s)) << saida.toStdString();

    // The same command with a wrong server password makes nothing and says why.
    QProcessEnvironment errada = ambiente;
    errada.insert(u"ISC_PASSWORD"_s, u"nao-e-esta"_s);
    QProcess recusada;
    recusada.setProcessEnvironment(errada);
    QStringList outro = comando.mid(2);
    outro.last().replace(u"caldrix.fdb"_s, u"outro.fdb"_s);
    recusada.start(QStringLiteral(CALDRIX_DB_TOOL), outro);
    recusada.write(
        QStringList { kEmpresa, kCnpj, kSenhaAdministrador, kSenhaAdministrador }.join(u'\n').toUtf8()
        + "\n");
    recusada.closeWriteChannel();
    ASSERT_TRUE(recusada.waitForFinished(60000));
    EXPECT_EQ(recusada.exitCode(), 1);
    const QString recusa = QString::fromUtf8(recusada.readAllStandardError());
    EXPECT_TRUE(recusa.contains(u"The server refused the user SYSDBA"_s)) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(u"Nothing was created"_s)) << recusa.toStdString();
    EXPECT_FALSE(QFile::exists(pasta + u"/outro.fdb"_s));

    // Steps 3 and 4 on two workstations at once.
    QTemporaryDir encontro;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int estacao = 0; estacao < 2; ++estacao)
        estacoes.push_back(TServidorFirebirdTeste::IniciarFilho(kEstacao, pasta + u"/caldrix.fdb"_s,
            { { u"ENCONTRO"_s, encontro.path() }, { u"PASTA"_s, pasta },
                { u"SENHA_ADMINISTRADOR"_s, kSenhaAdministrador },
                { u"CADASTRA"_s, estacao == 0 ? u"S"_s : u"N"_s } }));
    for (auto &estacao : estacoes) {
        QString relato;
        EXPECT_TRUE(TServidorFirebirdTeste::FilhoPassou(*estacao, kEstacao, relato, 240000));
    }
    TServidorFirebirdTeste::Parar();
}

TEST_F(InstalacaoServidor, AWorkstationLogsInAsTheAdministrator)
{
    const TestSupport::TFilhoServidor servidor = TServidorFirebirdTeste::Filho();
    if (!servidor.Iniciado())
        GTEST_SKIP() << "run by TheGuidesSetUpEndsAtTheAdministratorsLoginOnTwoWorkstations";
    const QString pasta = servidor.Parametro(u"PASTA"_s);
    const QStringList arquivos = BlocosDoGuia(u"ini"_s);
    ASSERT_EQ(arquivos.size(), 2) << "Norvia.ini and Instalacao.ini";
    const QString instalacao = NesteServidor(arquivos[1], servidor.Porta, pasta, servidor.Senha);
    ASSERT_TRUE(instalacao.startsWith(u"[INSTALACAO]\n"_s));
    ASSERT_NO_FATAL_FAILURE(IniciarPrograma(NesteServidor(arquivos[0], servidor.Porta, pasta, servidor.Senha).toUtf8(),
        instalacao.mid(instalacao.indexOf(u'\n') + 1).toUtf8() + "\n"));
    FSenhas.insert(u"ADMIN"_s, servidor.Parametro(u"SENHA_ADMINISTRADOR"_s));

    ASSERT_NE(Entrar(u"ADMIN"_s), 0) << Mensagens.join(u'|').toStdString();
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    EXPECT_EQ(usuario.Nome, u"ADMIN"_s);
    EXPECT_EQ(usuario.Tipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_TRUE(MenuHabilitado(u"Mn_CadUsuario"_s)) << "he gives the other users their rights";
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    const QString encontro = servidor.Parametro(u"ENCONTRO"_s);
    ASSERT_TRUE(AmbasEm(encontro, u"logado"_s)) << "the other workstation logged in too";
    // Both programs are on the server at this moment.
    TestSupport::TObservador observador(TFbConnectParams { .Host = u"127.0.0.1"_s,
        .Port = servidor.Porta,
        .Path = servidor.Banco,
        .User = u"SYSDBA"_s,
        .Password = servidor.Senha,
        .CharSet = {} });
    EXPECT_GE(observador
                  .Valor(u"select count(distinct MON$REMOTE_PID) from MON$ATTACHMENTS where MON$REMOTE_PID is not null"_s)
                  .AsInteger(),
        2);
    EXPECT_TRUE(AmbasEm(encontro, u"visto"_s));

    // Step 5 on one workstation: the administrator registers an employee, a developer, and his
    // user; on the other that user logs in with his password as he types it.
    const bool cadastra = servidor.Parametro(u"CADASTRA"_s) == u"S"_s;
    if (cadastra) {
        const int departamento
            = observador.Valor(u"select ID from CADASTRO_DEPARTAMENTO where DESCRICAO = 'DESENVOLVIMENTO'"_s)
                  .AsInteger();
        const int funcao
            = observador.Valor(u"select ID from CADASTRO_FUNCAO where DESCRICAO = 'PROGRAMADOR'"_s).AsInteger();
        const int funcionario
            = RegistrarFuncionario(u"Rafael Souza Lima"_s, u"Rafael"_s, u"39053344705"_s, departamento, funcao);
        ASSERT_NE(funcionario, 0) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(observador
                      .Valor(u"select FK_DEPARTAMENTO || '|' || FK_FUNCAO from CADASTRO_FUNCIONARIO where "
                             "FK_CADASTRO = %1"_s.arg(funcionario))
                      .AsString(),
            u"%1|%2"_s.arg(departamento).arg(funcao));
        ASSERT_TRUE(RegistrarUsuario(u"rafael"_s, kSenhaUsuario, funcionario, u"Administrador"_s))
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(observador.Valor(u"select count(*) from SYS_USUARIO U join CADASTRO C on C.ID = U.FK_FUNCIONARIO "
                                   "where U.NOME = 'RAFAEL' and C.CHK_FUNCIONARIO = 'S'"_s)
                      .AsInteger(),
            1);
    }
    ASSERT_TRUE(AmbasEm(encontro, u"cadastrado"_s)) << "the other workstation registered the user";
    if (!cadastra) {
        FSenhas.insert(u"RAFAEL"_s, kSenhaUsuario);
        ASSERT_NE(Entrar(u"RAFAEL"_s), 0) << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(MensagensDoLogin.isEmpty()) << MensagensDoLogin.join(u'|').toStdString();
    }
}

} // namespace
