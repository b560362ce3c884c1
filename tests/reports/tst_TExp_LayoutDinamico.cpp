// The export of layouts and dynamic reports into another database of the house: the source is
// the test's embedded database, the destination a database reached by host through the
// Firebird server the test starts on 127.0.0.1 ("localhost", the internal domain set to it).
// The login in both password schemes, UPDATE OR INSERT under the same ids, the destination's
// filters replaced exactly, a destination without the layouts' kind, the export all or
// nothing, the foreign host refused, and the screen used as a person would.

#include "LayoutTelaTeste.h"

#include "core/Rtl_Ansi.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "widgets/TPNControles.h"
#include "reports/TExp_LayoutDinamico.h"
#include "reports/TfExp_LayoutDinamico.h"
#include "support/TConsultasRespondidas.h"
#include "support/TServidorFirebirdTeste.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using TestSupport::TServidorFirebirdTeste;
using M = TRelatorioDinamicoModelo;

namespace {

QString Embaralhada(const QString &pSenha)
{
    return Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(pSenha)));
}

QString Hash(const QString &pSenha, const QString &pSal)
{
    return Rtl::FromAnsi(TPN_Criptografia::CriptografarSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(pSal)));
}

// A database in the server's folder, written and read through the server.
class TDestino {
public:
    explicit TDestino(const QString &pArquivo)
        : FArquivo(pArquivo)
        , FAnexo(TFbAttachment::Connect(TServidorFirebirdTeste::Params(pArquivo)))
    {
    }
    QString Caminho() const { return TServidorFirebirdTeste::Raiz() + u'/' + FArquivo; }
    void Executar(const QString &pSql)
    {
        TFbTransaction transacao(*FAnexo);
        transacao.Start();
        FAnexo->ExecuteImmediate(transacao, pSql);
        transacao.Commit();
    }
    // The rows of pSql, each as its columns joined by "|" (null as "-").
    QStringList Linhas(const QString &pSql)
    {
        TFbTransaction transacao(*FAnexo, TFbTransactionMode::ReadOnly);
        transacao.Start();
        TFbStatement comando(*FAnexo);
        comando.Prepare(transacao, pSql);
        comando.Open(transacao);
        QStringList linhas;
        while (comando.Fetch()) {
            QStringList colunas;
            for (int i = 0; i < comando.ColumnCount(); ++i)
                colunas << (comando.Value(i).IsNull() ? u"-"_s : comando.Value(i).AsString());
            linhas << colunas.join(u'|');
        }
        comando.Unprepare();
        transacao.Commit();
        return linhas;
    }

private:
    QString FArquivo;
    std::unique_ptr<TFbAttachment> FAnexo;
};

// The server serves both suites and stops once the program's tests are done.
class TParadaDoServidor : public ::testing::Environment {
public:
    void TearDown() override { TServidorFirebirdTeste::Parar(); }
};
const auto *const kParadaDoServidor = ::testing::AddGlobalTestEnvironment(new TParadaDoServidor);

} // namespace

// Source: company folder 1 "ACME" with the kind folders 2 (sales orders) and 3 (dynamic
// reports); layout 10 a sales order, layout 11 the layout of report 20, which has filters 30
// and 31. Destination users: TESTADOR in the older scheme, ANALISTA in the current one.
class ExportacaoLayout : public TSuporteTeste {
protected:
    static void SetUpTestSuite()
    {
        TSuporteTeste::SetUpTestSuite();
        FSemServidor = TServidorFirebirdTeste::Iniciar();
    }

    void SetUp() override
    {
        if (!FSemServidor.isEmpty())
            GTEST_SKIP() << FSemServidor.toStdString();
        TSuporteTeste::SetUp();
        TInstallSettings::Set(u"DOMINIO_INTERNO"_s, u"localhost"_s);
        const QString genero = TextoModelo(M::TRDinTp_Pedido_PedVenda);
        const QString relatorio = TextoModelo(M::TRDinTp_RelatorioDinamico);
        for (const QString &sql :
            {
                u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'ACME', 0)"_s,
                u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, '%1', 1)"_s.arg(
                    genero),
                u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (3, '%1', 1)"_s.arg(
                    relatorio),
                u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, "
                "MODIFICADO, LAYOUT, MODELO) values (10, 2, 'VENDA BALCAO', 8, 1, 45000.5, 'conteudo', 2)"_s,
                u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODIFICADO, LAYOUT, "
                "MODELO) values (11, 3, 'VENDAS DO DIA', 45001.25, 'relatorio', 17)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO', 'S', 1)"_s,
                u"insert into SYS_RELATORIO (ID, FK_CLIENTE, FK_RELATORIO_ITEM, STATUS, DESCRICAO, "
                "NAVEGACAO_MENU, PERMICAO_MODULO, UUID, DATE_TIME) values (20, 500, 11, 0, 'Vendas do Dia', "
                "'Vendas', 'RelDin_500_VENDAS', '{A1}', '2026-05-04 10:20:30')"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) "
                "values (30, 20, 'Data Inicial', 1, 0)"_s,
                u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) "
                "values (31, 20, 'Vendedor', 5, 1)"_s,
            })
            ManterCarimbo(sql);
    }
    // Writes the layout rows with the stamps the statement gives them.
    void ManterCarimbo(const QString &pSql)
    {
        Executar(u"execute block as begin "
                 "rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', '1'); "_s
            + pSql + u"; end"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        FExp.reset();
        FDestino.reset();
        TInstallSettings::Remove(u"DOMINIO_INTERNO"_s);
        TInstallSettings::Remove(u"FIREBIRD_SENHA_PADRAO"_s);
        if (FSemServidor.isEmpty())
            TSuporteTeste::TearDown();
    }

    // A destination with the whole schema (a copy of the test's template) and the two users.
    TDestino &Destino()
    {
        const QString arquivo = u"destino%1.fdb"_s.arg(++FDestinos);
        EXPECT_TRUE(QFile::copy(
            TestSupport::TestDatabase::NewDatabase(), TServidorFirebirdTeste::Raiz() + u'/' + arquivo));
        FDestino = std::make_unique<TDestino>(arquivo);
        FDestino->Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, SENHA) values (7, 'TESTADOR', 1, 0, '%1')"_s
                .arg(Embaralhada(u"SEGREDO"_s)));
        FDestino->Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA) "
            "values (8, 'ANALISTA', 1, 0, 1, 'sal123', '%1')"_s.arg(Hash(u"OUTRA"_s, u"sal123"_s)));
        return *FDestino;
    }
    // A destination made before the layouts had a kind and the report tables existed.
    TDestino &DestinoAntigo()
    {
        const QString arquivo = u"antigo%1.fdb"_s.arg(++FDestinos);
        TFbAttachment::CreateDatabase(TServidorFirebirdTeste::Params(arquivo))->Detach();
        FDestino = std::make_unique<TDestino>(arquivo);
        for (const QString &sql :
            {
                u"create table SYS_USUARIO (ID integer not null primary key, NOME varchar(30), SENHA "
                u"varchar(60), "
                "NEW_TIPO_SENHA integer, NEW_SALT varchar(9), NEW_SENHA varchar(40))"_s,
                u"create table SYS_RELATORIO_PASTA (ID integer not null primary key, DESCRICAO varchar(60), "
                "PARENT_ID integer)"_s,
                u"create table SYS_RELATORIO_ITEM (ID integer not null primary key, FK_SYS_RELATORIO_PASTA "
                "integer, DESCRICAO varchar(60), TAMANHO integer, TIPO integer, MODIFICADO double precision, "
                "DELETADO double precision, LAYOUT blob sub_type 0)"_s,
                u"create procedure SP_SET_USUARIO_ID (PUSUARIO_ID integer) as begin "
                "rdb$set_context('USER_SESSION', 'USUARIO_ID', :PUSUARIO_ID); end"_s,
            })
            FDestino->Executar(sql);
        FDestino->Executar(u"insert into SYS_USUARIO (ID, NOME, SENHA) values (7, 'TESTADOR', '%1')"_s.arg(
            Embaralhada(u"SEGREDO"_s)));
        return *FDestino;
    }

    TExp_LayoutDinamico &Exp()
    {
        if (!FExp)
            FExp = std::make_unique<TExp_LayoutDinamico>();
        return *FExp;
    }
    bool Login(const QString &pUsuario = u"TESTADOR"_s, const QString &pSenha = u"SEGREDO"_s)
    {
        return Exp().SetConection(u"localhost"_s, FDestino->Caminho(), u"SYSDBA"_s,
            TServidorFirebirdTeste::Senha(), TServidorFirebirdTeste::Porta(), pUsuario, pSenha);
    }
    // Logs in and exports pId as kind pModelo.
    void Exportar(int pId, M pModelo = M::TRDinTp_Pedido_PedVenda)
    {
        ASSERT_TRUE(Login());
        Exp().FModelo = pModelo;
        Exp().Execute(pId);
    }
    QStringList Pastas()
    {
        return FDestino->Linhas(u"select ID, DESCRICAO, PARENT_ID from SYS_RELATORIO_PASTA order by ID"_s);
    }
    QStringList Layouts()
    {
        return FDestino->Linhas(
            u"select ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, TAMANHO, TIPO, MODIFICADO, "
            "DELETADO, cast(LAYOUT as varchar(40)), MODELO from SYS_RELATORIO_ITEM order by ID"_s);
    }
    QStringList Filtros()
    {
        return FDestino->Linhas(u"select ID, DESCRICAO, TIPO_DADO, POSICAO from SYS_RELATORIO_FILTROS "
                                "where FK_SYS_RELATORIO = 20 order by ID"_s);
    }

    static inline QString FSemServidor;
    static inline int FDestinos = 0;
    std::unique_ptr<TDestino> FDestino;
    std::unique_ptr<TExp_LayoutDinamico> FExp;
    std::unique_ptr<TfExp_LayoutDinamico> FTela;
};

TEST_F(ExportacaoLayout, TheHostMustBeTheInternalDomainOrANameUnderIt)
{
    const struct {
        const char *Host;
        const char *Dominio;
        bool Aceito;
    } casos[] = {
        { "base.norvia.local", "norvia.local", true },
        { "BASE.Norvia.Local", "norvia.local", true },
        { "norvia.local", "norvia.local", true },
        { "teste.base.norvia.local", ".norvia.local", true },
        { "base.norvia.local.", "norvia.local", true },
        { "base.norvia.local/3050", "norvia.local", true },
        { "base.norvia.local.example.com", "norvia.local", false },
        { "basenorvia.local", "norvia.local", false },
        { "norvia.local.evil", "norvia.local", false },
        { "xnorvia.local", "norvia.local", false },
        { "", "norvia.local", false },
        { "base.norvia.local", "", false },
        { "localhost", "localhost", true },
        { "127.0.0.1", "localhost", false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            TExp_LayoutDinamico::HostDoDominio(QString::fromUtf8(caso.Host), QString::fromUtf8(caso.Dominio)),
            caso.Aceito)
            << caso.Host << " / " << caso.Dominio;
}

TEST_F(ExportacaoLayout, TheLoginChecksTheUserInTheSchemeItHas)
{
    Destino();
    const struct {
        const char *Usuario;
        const char *Senha;
        bool Aceito;
    } casos[] = {
        { "TESTADOR", "SEGREDO", true },
        { "ANALISTA", "OUTRA", true },
        { "TESTADOR", "segredo", false },
        { "ANALISTA", "SEGREDO", false },
        { "TESTADOR", "' or '1' = '1", false },
        { "NINGUEM", "SEGREDO", false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Usuario);
        const QString mensagem = Mensagem(
            [&] { EXPECT_TRUE(Login(QString::fromUtf8(caso.Usuario), QString::fromUtf8(caso.Senha))); });
        EXPECT_EQ(mensagem, caso.Aceito ? QString() : u"Usuário do Sistema não encontrado!"_s);
        EXPECT_EQ(Exp().Logado(), caso.Aceito);
    }
    // A database password the server refuses never reaches the users.
    EXPECT_FALSE(Mensagem([&] {
        Exp().SetConection(u"localhost"_s, FDestino->Caminho(), u"SYSDBA"_s, u"errada"_s,
            TServidorFirebirdTeste::Porta(), u"TESTADOR"_s, u"SEGREDO"_s);
    }).isEmpty());
    EXPECT_FALSE(Exp().Logado());
}

TEST_F(ExportacaoLayout, ExportingTwiceUpdatesTheSameRowsAndOverwritesWhatTheIdsHeld)
{
    TDestino &destino = Destino();
    destino.Executar(
        u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'OUTRA COISA', 9)"_s);
    destino.Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, STATUS, LAYOUT, "
        "MODELO) values (10, 9, 'ALHEIO', 1, 'velho', 5)"_s);
    const QString genero = TextoModelo(M::TRDinTp_Pedido_PedVenda);
    const QStringList pastas { u"1|ACME|0"_s, u"2|%1|1"_s.arg(genero) };

    Exportar(10);
    EXPECT_TRUE(Mostrou(u"Layout Importado com Sucesso!"_s));
    EXPECT_EQ(Pastas(), pastas);
    EXPECT_EQ(Layouts(), QStringList { u"10|2|VENDA BALCAO|8|1|45000.5|-|conteudo|2"_s });
    // The destination's own columns stay as they were; its history names the application user.
    EXPECT_EQ(
        destino.Linhas(u"select STATUS from SYS_RELATORIO_ITEM where ID = 10"_s), QStringList { u"1"_s });
    EXPECT_EQ(destino.Linhas(u"select first 1 FK_USUARIO from SYS_BACKUP_RELATORIO_ITEM "
                             "where ID_RELATORIO_ITEM = 10 order by ID desc"_s),
        QStringList { u"7"_s });
    EXPECT_FALSE(Exp().Logado()) << "the passwords outlive the export";

    ManterCarimbo(
        u"update SYS_RELATORIO_ITEM set DESCRICAO = 'VENDA BALCAO 2', MODIFICADO = 45002.75 where ID = 10"_s);
    Exportar(10);
    EXPECT_EQ(Pastas(), pastas);
    EXPECT_EQ(Layouts(), QStringList { u"10|2|VENDA BALCAO 2|8|1|45002.75|-|conteudo|2"_s });
}

TEST_F(ExportacaoLayout, AReportEndsWithExactlyTheSourcesFilters)
{
    TDestino &destino = Destino();
    destino.Executar(
        u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_RELATORIO_ITEM) values (20, 'VELHO', 11)"_s);
    for (const char *filtro :
        { "(30, 20, 'Outro', 3, 5)", "(40, 20, 'Sobra', 1, 2)", "(41, 20, 'Sobra 2', 1, 3)" })
        destino.Executar(
            u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) "
            "values "_s
            + QString::fromLatin1(filtro));
    destino.Executar(
        u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) "
        "values (50, 21, 'De outro relatório', 1, 0)"_s);

    Exportar(20, M::TRDinTp_RelatorioDinamico);
    EXPECT_EQ(Pastas(),
        (QStringList { u"1|ACME|0"_s, u"3|%1|1"_s.arg(TextoModelo(M::TRDinTp_RelatorioDinamico)) }))
        << "the report's folder comes with its company folder";
    EXPECT_EQ(Layouts(), QStringList { u"11|3|VENDAS DO DIA|-|-|45001.25|-|relatorio|17"_s });
    EXPECT_EQ(destino.Linhas(u"select DESCRICAO, FK_CLIENTE, FK_RELATORIO_ITEM, PERMICAO_MODULO, UUID, "
                             "cast(DATE_TIME as varchar(24)) from SYS_RELATORIO"_s),
        QStringList { u"Vendas do Dia|-|11|RelDin_500_VENDAS|{A1}|2026-05-04 10:20:30.0000"_s });
    EXPECT_EQ(Filtros(), (QStringList { u"30|Data Inicial|1|0"_s, u"31|Vendedor|5|1"_s }));
    EXPECT_EQ(destino.Linhas(u"select ID from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = 21"_s),
        QStringList { u"50"_s });

    // A report that lost its filters leaves none in the destination either.
    Executar(u"delete from SYS_RELATORIO_FILTROS where FK_SYS_RELATORIO = 20"_s);
    Exportar(20, M::TRDinTp_RelatorioDinamico);
    EXPECT_EQ(Filtros(), QStringList());
}

TEST_F(ExportacaoLayout, ADestinationWithoutTheKindColumnStillReceivesTheLayout)
{
    TDestino &destino = DestinoAntigo();
    Exportar(10);
    EXPECT_EQ(destino.Linhas(
                  u"select ID, DESCRICAO, MODIFICADO, cast(LAYOUT as varchar(40)) from SYS_RELATORIO_ITEM"_s),
        QStringList { u"10|VENDA BALCAO|45000.5|conteudo"_s });
    // Without the report tables there, a report is refused rather than taken for a layout id.
    EXPECT_EQ(Mensagem([&] { Exportar(11, M::TRDinTp_RelatorioDinamico); }),
        u"A Base de Dados não possui as tabelas de Relatório Dinâmico!"_s);
    EXPECT_EQ(destino.Linhas(u"select ID from SYS_RELATORIO_ITEM"_s), QStringList { u"10"_s });
}

TEST_F(ExportacaoLayout, AFailureAfterTheFoldersLeavesTheDestinationAsBefore)
{
    TDestino &destino = Destino();
    destino.Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'ANTES', 0)"_s);
    destino.Executar(u"create exception EXC_TESTE_EXPORTACAO 'layout recusado'"_s);
    destino.Executar(u"create trigger TST_RECUSA_LAYOUT for SYS_RELATORIO_ITEM before insert or update as "
                     "begin exception EXC_TESTE_EXPORTACAO; end"_s);

    EXPECT_TRUE(Mensagem([&] { Exportar(10); }).contains(u"layout recusado"_s));
    EXPECT_EQ(Pastas(), QStringList { u"2|ANTES|0"_s });
    EXPECT_EQ(Layouts(), QStringList());
    EXPECT_FALSE(Mostrou(u"Layout Importado com Sucesso!"_s));

    // The report's filters are not deleted either.
    destino.Executar(
        u"insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO) values (40, 20, 'Fica')"_s);
    EXPECT_FALSE(Mensagem([&] { Exportar(20, M::TRDinTp_RelatorioDinamico); }).isEmpty());
    EXPECT_EQ(Filtros(), QStringList { u"40|Fica|-|-"_s });
}

TEST_F(ExportacaoLayout, AHostOutsideTheInternalDomainIsRefusedBeforeAnyWrite)
{
    Destino();
    TInstallSettings::Set(u"DOMINIO_INTERNO"_s, u"norvia.local"_s);
    EXPECT_EQ(Mensagem([&] { Exportar(10); }), u"Base de Dados Destino não pertecente ao domínio!"_s);
    EXPECT_EQ(Pastas(), QStringList());
    EXPECT_EQ(Layouts(), QStringList());
    EXPECT_FALSE(Exp().Logado());
}

TEST_F(ExportacaoLayout, EachMissingFolderIsNamedForWhatItIs)
{
    Destino();
    Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (4, 'ORFA', 99)"_s);
    Executar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
             "values (12, 4, 'SEM EMPRESA', 2)"_s);
    Executar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
             "values (13, 98, 'SEM GENERO', 2)"_s);
    EXPECT_EQ(Mensagem([&] { Exportar(12); }), u"Não encontrado a Pasta da Empresa!"_s);
    EXPECT_EQ(Mensagem([&] { Exportar(13); }), u"Não encontrado a Pasta do gênero!"_s);
    EXPECT_EQ(Mensagem([&] { Exportar(777); }), u"Não encontrado o Layout!"_s);
    // A report whose layout's folder hangs under a company folder that is gone is refused whole.
    Executar(u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) "
             "values (14, 4, 'RELATORIO SEM EMPRESA', 17)"_s);
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_RELATORIO_ITEM) values (24, 'SEM EMPRESA', 14)"_s);
    EXPECT_EQ(Mensagem([&] { Exportar(24, M::TRDinTp_RelatorioDinamico); }),
        u"Não encontrado a Pasta da Empresa!"_s);
    EXPECT_EQ(Pastas(), QStringList());
    EXPECT_EQ(Layouts(), QStringList());
}

class TelaExportacaoLayout : public ExportacaoLayout {
protected:
    TfExp_LayoutDinamico &Tela()
    {
        if (!FTela)
            FTela = Mostrar<TfExp_LayoutDinamico>();
        return *FTela;
    }
    // The destination's login typed into the screen and "Conectar" clicked.
    void Conectar(const QString &pPorta = QString::number(TServidorFirebirdTeste::Porta()))
    {
        TfExp_LayoutDinamico &tela = Tela();
        Preencher(tela.Ed_IP, u"localhost"_s);
        Preencher(tela.Ed_Alias, FDestino->Caminho());
        Preencher(tela.Ed_Senha, TServidorFirebirdTeste::Senha());
        Preencher(tela.Ed_Porta, pPorta);
        Preencher(tela.Ed_UsuarioSistema, u"testador"_s);
        Preencher(tela.Ed_SenhaSistema, u"SEGREDO"_s);
        Clicar(tela.Btn_Conectar);
    }
    // Chooses an entry of a box with the arrows and leaves the box.
    void Escolher(QComboBox *pBox, const QString &pTexto)
    {
        TelaTeste::Escolher(pBox, pTexto);
        ASSERT_TRUE(QTest::qWaitFor([pBox] { return pBox->hasFocus(); }));
        QTest::keyClick(pBox, Qt::Key_Tab);
    }
};

TEST_F(TelaExportacaoLayout, ConnectsPicksALayoutAndTransfersItAsAUser)
{
    TInstallSettings::Set(u"FIREBIRD_SENHA_PADRAO"_s, u"senha-da-casa"_s);
    Destino();
    TfExp_LayoutDinamico &tela = Tela();
    EXPECT_EQ(tela.Ed_Senha->text(), u"senha-da-casa"_s);
    EXPECT_EQ(tela.Ed_Usuario->text(), u"SYSDBA"_s);
    EXPECT_EQ(tela.Ed_Porta->text(), u"7000"_s);
    EXPECT_FALSE(tela.Grp_Layout->isEnabled());
    EXPECT_FALSE(tela.Btn_Transferir->isEnabled());
    EXPECT_EQ(tela.CmbBox_Modelo->count(), EnumCount<M>);
    EXPECT_EQ(tela.CmbBox_Empresa->currentText(), u"ACME"_s);

    Conectar(u"porta"_s);
    EXPECT_TRUE(Mostrou(u"'porta' não é uma porta válida!"_s));
    EXPECT_FALSE(tela.Grp_Layout->isEnabled());
    Conectar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.Grp_Layout->isEnabled(); }))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(tela.Ed_UsuarioSistema->text(), u"TESTADOR"_s);
    EXPECT_FALSE(tela.Ed_Senha->isEnabled());
    EXPECT_FALSE(tela.Btn_Conectar->isEnabled());

    const QString genero = TextoModelo(M::TRDinTp_Pedido_PedVenda);
    Escolher(tela.CmbBox_Empresa, u"ACME"_s);
    ASSERT_EQ(tela.CmbBox_Genero->count(), 2);
    Escolher(tela.CmbBox_Genero, genero);
    Escolher(tela.CmbBox_Modelo, genero);
    {
        TConsultasRespondidas respostas({ Variant(10) });
        tela.BtnEd_Layout->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tela.BtnEd_Layout->hasFocus(); }));
        QTest::keyClick(tela.BtnEd_Layout, Qt::Key_F5);
    }
    EXPECT_EQ(tela.BtnEd_Layout->text(), u"10"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.Lbl_Layout->text() == u"VENDA BALCAO"_s; }));

    Clicar(tela.Btn_Transferir);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Mostrou(u"Layout Importado com Sucesso!"_s); }))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Layouts(), QStringList { u"10|2|VENDA BALCAO|8|1|45000.5|-|conteudo|2"_s });
    // The login ends with the export: the passwords typed are gone, the default is back.
    EXPECT_TRUE(tela.Btn_Conectar->isEnabled());
    EXPECT_FALSE(tela.Grp_Layout->isEnabled());
    EXPECT_TRUE(tela.Ed_SenhaSistema->text().isEmpty());
    EXPECT_EQ(tela.Ed_Senha->text(), u"senha-da-casa"_s);

    Conectar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.Btn_Transferir->isEnabled(); }));
    Preencher(tela.BtnEd_Layout, QString());
    Clicar(tela.Btn_Transferir);
    EXPECT_TRUE(Mostrou(u"É necessário ter um Layout Selecionado!"_s));
    Clicar(tela.Btn_Desconectar);
    EXPECT_TRUE(tela.Ed_SenhaSistema->text().isEmpty());
    EXPECT_FALSE(Tela().Exportador()->Logado());
}

TEST_F(TelaExportacaoLayout, LoadRelatorioSelectsTheReportOfALayoutForTheTransfer)
{
    Destino();
    TfExp_LayoutDinamico &tela = Tela();
    tela.LoadRelatorio(11);
    const QString relatorio = TextoModelo(M::TRDinTp_RelatorioDinamico);
    EXPECT_EQ(tela.CmbBox_Modelo->currentText(), relatorio);
    EXPECT_EQ(tela.CmbBox_Empresa->currentText(), u"ACME"_s);
    EXPECT_EQ(tela.CmbBox_Genero->currentText(), relatorio);
    EXPECT_EQ(tela.BtnEd_Layout->text(), u"20"_s);
    EXPECT_EQ(tela.Lbl_Layout->text(), u"Vendas do Dia"_s);

    Conectar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tela.Btn_Transferir->isEnabled(); }));
    Clicar(tela.Btn_Transferir);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Mostrou(u"Layout Importado com Sucesso!"_s); }))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Filtros(), (QStringList { u"30|Data Inicial|1|0"_s, u"31|Vendedor|5|1"_s }));
}
