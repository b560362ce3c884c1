// Kiosk codes on an embedded database: a new code carries its salt and the MD5 of both,
// computed here independently; the checks at save in their order; one code per customer and
// authorised CNPJ; a code two screens drew at once redrawn on save; the list's filters. And
// with two programs on a Firebird server saving the same customer and CNPJ at one moment. And
// the screen as a person uses it: the type switch clearing the other type's fields, the
// customer's own CNPJ and the pick list of the group's active members, a user without the
// right to create.

#include "../../lookup/catalogue/tst_CatalogoHelpers.h"
#include "TelaCadastroTokenTeste.h"
#include "TokenKioskTeste.h"

#include "core/TInstallSettings.h"
#include "customers/tokens/TCad_TokenKiosk.h"
#include "customers/tokens/TfCad_TokenKiosk.h"
#include "data/TAbsDtSet.h"
#include "data/TDtSetTemp.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TServidorFirebirdTeste.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>

#include <barrier>
#include <optional>
#include <thread>

using namespace TestCadastro;
using namespace TestCadastro::Pessoa;
using namespace Qt::StringLiterals;

namespace {

QString Md5(const QString &pTexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(pTexto.toLatin1(), QCryptographicHash::Md5).toHex());
}

class TokenKiosk : public TBaseToken {
protected:
    void TearDown() override
    {
        TInstallSettings::Remove(u"KIOSK_SALT"_s);
        TBaseToken::TearDown();
    }

    // A Firebird code of customer 50 for its own CNPJ, ready to save.
    std::unique_ptr<TCad_TokenKiosk> NovoFirebird()
    {
        auto token = Criar<TCad_TokenKiosk>();
        token->Incluir();
        token->Campo(u"FK_CADASTRO"_s)->SetAsInteger(50);
        token->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(u"11.111.111/0001-11"_s);
        token->Campo(u"FK_REPLICADOR_CENTRAL"_s)->SetAsInteger(5);
        return token;
    }

    void InserirToken(int pId, int pCliente, const char *pCnpj, const char *pToken, int pTipo = 0)
    {
        Executar({ QStringLiteral("insert into CADASTRO_TOKEN_KIOSK (ID, FK_CADASTRO, CNPJ_AUTORIZADO, TIPO, "
                                  "FK_REPLICADOR_CENTRAL, MYSQL_IP, MYSQL_ALIAS, TOKEN, SALT, MD5) values "
                                  "(%1, %2, '%3', %4, %5, %6, %7, '%8', 'N7x#Kq2@Lm9!', '%9')")
                       .arg(pId)
                       .arg(pCliente)
                       .arg(QString::fromLatin1(pCnpj))
                       .arg(pTipo)
                       .arg(pTipo == 1          ? u"null"_s
                               : pCliente == 60 ? u"6"_s
                                                : u"5"_s)
                       .arg(pTipo == 1 ? u"'10.1.1.1'"_s : u"null"_s)
                       .arg(pTipo == 1 ? u"'kiosk'"_s : u"null"_s)
                       .arg(QString::fromLatin1(pToken))
                       .arg(Md5(QString::fromLatin1(pToken) + u"N7x#Kq2@Lm9!"_s))
                       .toUtf8()
                       .constData(),
            "set generator GEN_CADASTRO_TOKEN_KIOSK to 100" });
    }

    static QString MensagemAoGravar(TCad_TokenKiosk &pToken)
    {
        try {
            pToken.Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }
};

TEST_F(TokenKiosk, ANewCodeCarriesTypeUserServerTimeSaltAndTheDigestOfCodeAndSalt)
{
    const std::pair<const char *, const char *> salts[] = {
        { nullptr, "N7x#Kq2@Lm9!" }, // unset: the default
        { "Abc123!@#xyZ", "Abc123!@#xyZ" }, // an installation's own
        { "curto", "N7x#Kq2@Lm9!" }, // not 12 characters
        { "com espaco12", "N7x#Kq2@Lm9!" }, // a blank is not printable here
    };
    for (const auto &[definido, esperado] : salts) {
        SCOPED_TRACE(definido ? definido : "unset");
        if (definido)
            TInstallSettings::Set(u"KIOSK_SALT"_s, QString::fromLatin1(definido));
        else
            TInstallSettings::Remove(u"KIOSK_SALT"_s);
        Codigos << u"k3q7m"_s;
        auto token = Criar<TCad_TokenKiosk>();
        token->Incluir();
        EXPECT_EQ(token->Campo(u"TOKEN"_s)->AsString(), u"k3q7m"_s);
        EXPECT_EQ(token->Campo(u"TIPO"_s)->DisplayText(), u"Firebird"_s);
        EXPECT_EQ(token->Campo(u"FK_USUARIO"_s)->AsInteger(), 8);
        EXPECT_FALSE(token->Campo(u"DATA_HORA_CADASTRO"_s)->IsNull());
        EXPECT_EQ(token->Campo(u"SALT"_s)->AsString(), QString::fromLatin1(esperado));
        EXPECT_EQ(token->Campo(u"MD5"_s)->AsString(), Md5(u"k3q7m"_s + QString::fromLatin1(esperado)));
    }
}

// The type typed as text stores its caption's position; an unknown text -1, not nothing.
TEST_F(TokenKiosk, TheTypeTypedAsTextStoresItsPositionAndAnUnknownOneMinusOne)
{
    Codigos << u"k3q7m"_s;
    auto token = Criar<TCad_TokenKiosk>();
    token->Incluir();
    TField &tipo = *token->Campo(u"TIPO"_s);
    for (const auto &[texto, esperado] :
        std::initializer_list<std::pair<const char *, const char *>> {
            { "MySQL", "1" }, { "Firebird", "0" }, { "Oracle", "-1" }, { "mysql", "-1" }, { "", nullptr } }) {
        SCOPED_TRACE(texto);
        tipo.SetText(QString::fromLatin1(texto));
        if (esperado)
            EXPECT_EQ(tipo.AsString(), QString::fromLatin1(esperado));
        else
            EXPECT_TRUE(tipo.IsNull());
    }
}

TEST_F(TokenKiosk, TheChecksAtSaveComeInTheirOrder)
{
    struct TCaso {
        const char *Campo;
        const char *Valor; // nullptr: null
        int Tipo;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { "FK_CADASTRO", nullptr, 0, "É necessário preencher o cliente!" },
        { "CNPJ_AUTORIZADO", "  ", 0, "É necessário selecionar o CNPJ!" },
        { "FK_REPLICADOR_CENTRAL", nullptr, 0, "É necessário preencher o campo Replicador Central!" },
        // A MySQL code needs address and alias even with a central base set.
        { "MYSQL_IP", " ", 1, "É necessário preencher o campo MySQL IP!" },
        { "MYSQL_ALIAS", nullptr, 1, "É necessário preencher o campo MySQL Alias!" },
        { "TOKEN", " ", 0, "É necessário definir um token!" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        auto token = NovoFirebird();
        token->Campo(u"TIPO"_s)->SetAsInteger(caso.Tipo);
        if (caso.Tipo == 1) {
            token->Campo(u"MYSQL_IP"_s)->SetAsString(u"10.1.1.1"_s);
            token->Campo(u"MYSQL_ALIAS"_s)->SetAsString(u"kiosk"_s);
        } else
            // A Firebird code without a central base fails even with an address.
            token->Campo(u"MYSQL_IP"_s)->SetAsString(u"10.1.1.1"_s);
        TField &campo = *token->Campo(QString::fromLatin1(caso.Campo));
        if (caso.Valor)
            campo.SetAsString(QString::fromLatin1(caso.Valor));
        else
            campo.Clear();
        EXPECT_EQ(MensagemAoGravar(*token), QString::fromUtf8(caso.Mensagem));
        token->Cancelar();
    }
    auto token = NovoFirebird();
    EXPECT_EQ(MensagemAoGravar(*token), QString());
    token->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK"_s).AsInteger(), 1);
}

TEST_F(TokenKiosk, OneCodePerCustomerAndAuthorisedCnpj)
{
    InserirToken(1, 50, "11.111.111/0001-11", "aaaa1");
    auto repetido = NovoFirebird();
    EXPECT_EQ(MensagemAoGravar(*repetido), u"Ja existe um token para este cliente!"_s);
    repetido->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(u"22.222.222/0001-22"_s);
    EXPECT_EQ(MensagemAoGravar(*repetido), QString()) << "another CNPJ of the same customer";
    repetido->SendToDB();
    // A quote in the CNPJ reaches the check as a value, not as SQL.
    repetido->Incluir();
    repetido->Campo(u"FK_CADASTRO"_s)->SetAsInteger(50);
    repetido->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(u"x' or '1'='1"_s);
    repetido->Campo(u"FK_REPLICADOR_CENTRAL"_s)->SetAsInteger(5);
    EXPECT_EQ(MensagemAoGravar(*repetido), QString());
    repetido->Cancelar();

    auto existente = Criar<TCad_TokenKiosk>();
    existente->LoadFromDB({ Variant(1) });
    existente->Editar();
    existente->Campo(u"MYSQL_ALIAS"_s)->SetAsString(u"outro"_s);
    EXPECT_EQ(MensagemAoGravar(*existente), QString()) << "a code does not collide with itself";
    existente->SendToDB();
}

TEST_F(TokenKiosk, DeletingRunsNoCheck)
{
    InserirToken(1, 50, " ", "aaaa1");
    auto token = Criar<TCad_TokenKiosk>();
    token->LoadFromDB({ Variant(1) });
    token->Excluir();
    token->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK"_s).AsInteger(), 0);
}

// Two screens drew the same code: the one saved second gets a new code, with its digest.
TEST_F(TokenKiosk, ACodeTakenMeanwhileIsRedrawnOnSave)
{
    Executar(
        { "execute block as begin if (not exists(select 1 from RDB$INDICES I join RDB$INDEX_SEGMENTS S "
          "on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME where I.RDB$RELATION_NAME = 'CADASTRO_TOKEN_KIOSK' and "
          "I.RDB$UNIQUE_FLAG = 1 and S.RDB$FIELD_NAME = 'TOKEN')) then execute statement 'create unique "
          "index IX_TESTE_TOKEN_KIOSK on CADASTRO_TOKEN_KIOSK (TOKEN)'; end" });
    Codigos << u"dup00"_s << u"new00"_s;
    auto token = NovoFirebird();
    InserirToken(1, 60, "44.444.444/0001-44", "dup00");
    token->Gravar();
    token->SendToDB();
    EXPECT_EQ(
        Valor(u"select TOKEN || '|' || MD5 from CADASTRO_TOKEN_KIOSK where FK_CADASTRO = 50"_s).AsString(),
        u"new00|"_s + Md5(u"new00N7x#Kq2@Lm9!"_s));
}

// Two workstations saving a code for one customer and CNPJ: both pass the check before post,
// which sees committed rows only; the unique index lets exactly one write through, and the
// other user is told the rule with the row still pending, whichever saves first.
TEST_F(TokenKiosk, TwoWorkstationsSavingOneCustomerAndCnpjStoreOneCode)
{
    TAbsDataBase outraEstacao(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(outraEstacao, FCaminho));
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        SCOPED_TRACE(tentativa);
        const QString numero = QString::number(tentativa).rightJustified(2, u'0');
        const QString cnpj = u"55.555.555/0001-"_s + numero;
        Codigos << u"a"_s + numero << u"b"_s + numero;
        std::unique_ptr<TCad_TokenKiosk> tokens[2];
        tokens[0] = Criar<TCad_TokenKiosk>();
        tokens[1].reset(TBaseSistema::Create<TCad_TokenKiosk>(nullptr, &outraEstacao));
        for (auto &token : tokens) {
            token->Incluir();
            token->Campo(u"FK_CADASTRO"_s)->SetAsInteger(50);
            token->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(cnpj);
            token->Campo(u"FK_REPLICADOR_CENTRAL"_s)->SetAsInteger(5);
            ASSERT_EQ(MensagemAoGravar(*token), QString()) << "neither sees the other's row yet";
        }
        const int primeiro = tentativa % 2;
        tokens[primeiro]->SendToDB();
        QString recusa;
        try {
            tokens[1 - primeiro]->SendToDB();
        } catch (const TExceptionValidacao &E) {
            recusa = E.Message();
        }
        EXPECT_EQ(recusa, u"Ja existe um token para este cliente!"_s);
        EXPECT_EQ(TRegStatus(tokens[1 - primeiro]->DtSet()->FieldByName(TDtSetTemp::RegSt).AsInteger()),
            RegSt_Inserting)
            << "the refused row is still pending";
        tokens[1 - primeiro]->Cancelar();
        EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK where CNPJ_AUTORIZADO = '%1'"_s.arg(cnpj))
                      .AsInteger(),
            1);
    }
    outraEstacao.Desconectar(true);
}

// The same two writes at the same moment, from two attachments on two threads: the one that
// comes second waits for the first and is refused by the index, in every try.
TEST_F(TokenKiosk, SimultaneousWritesOfOneCustomerAndCnpjKeepOneRow)
{
    constexpr int kTentativas = 100;
    std::unique_ptr<TFbAttachment> conexoes[2]
        = { TestSupport::TestDatabase::Connect(FCaminho), TestSupport::TestDatabase::Connect(FCaminho) };
    int recusados = 0;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        std::barrier juntos(2);
        bool recusado[2] = { false, false };
        QString outroErro[2];
        const auto gravar = [&](int pLado) {
            TFbTransaction transacao(*conexoes[pLado]);
            transacao.Start();
            TFbStatement insercao(*conexoes[pLado]);
            insercao.Prepare(transacao,
                u"insert into CADASTRO_TOKEN_KIOSK (ID, FK_CADASTRO, CNPJ_AUTORIZADO, TIPO, TOKEN) "
                "values (next value for GEN_CADASTRO_TOKEN_KIOSK, 60, :CNPJ, 0, :TOKEN)"_s);
            insercao.SetParam(u"CNPJ"_s, u"66.666.666/0001-%1"_s.arg(tentativa));
            insercao.SetParam(u"TOKEN"_s, u"t%1%2"_s.arg(tentativa).arg(pLado));
            juntos.arrive_and_wait();
            try {
                insercao.Execute(transacao);
                transacao.Commit();
            } catch (const EFbError &E) {
                recusado[pLado] = E.IsUniqueViolation(u"UX_TOKEN_KIOSK_CLIENTE_CNPJ"_s);
                if (!recusado[pLado])
                    outroErro[pLado] = E.Message();
            }
        };
        std::thread outro(gravar, 1);
        gravar(0);
        outro.join();
        EXPECT_EQ(outroErro[0] + outroErro[1], QString());
        EXPECT_NE(recusado[0], recusado[1]) << "try " << tentativa << ": exactly one write is refused";
        recusados += recusado[0] + recusado[1];
    }
    EXPECT_EQ(recusados, kTentativas);
    EXPECT_EQ(Valor(u"select count(*) || '|' || count(distinct CNPJ_AUTORIZADO) from CADASTRO_TOKEN_KIOSK "
                    "where FK_CADASTRO = 60"_s)
                  .AsString(),
        u"%1|%1"_s.arg(kTentativas));
}

// The second programs are told only the server and its database.
const QString kFilho = u"TokenKioskFilho.SavesACodeEachTryWhenTold"_s;
constexpr int kTentativasEntreProgramas = 40;

QString CnpjDaTentativa(int pTentativa)
{
    return u"77.777.777/0001-%1"_s.arg(pTentativa, 2, 10, QLatin1Char('0'));
}

// Two programs on a Firebird server, in step: in each try both pass the check before the post
// (neither has written yet), then both write at one moment when the test tells them to. The
// index lets exactly one code through; the other program's user is told the rule.
TEST_F(TokenKiosk, TwoProgramsOnAServerSavingOneCustomerAndCnpjAtOnceStoreOneCode)
{
    const QString semServidor = TestSupport::TServidorFirebirdTeste::Iniciar();
    if (!semServidor.isEmpty())
        GTEST_SKIP() << semServidor.toStdString();
    using TestSupport::TServidorFirebirdTeste;
    FObservador.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const QString banco = TServidorFirebirdTeste::Raiz() + u"/token_kiosk.fdb"_s;
    QFile::remove(banco);
    ASSERT_TRUE(QFile::copy(FCaminho, banco));

    std::unique_ptr<QProcess> programas[2];
    for (auto &programa : programas)
        programa = TServidorFirebirdTeste::IniciarFilho(kFilho, banco);
    QString saidas[2];
    for (int tentativa = 0; tentativa < kTentativasEntreProgramas; ++tentativa) {
        for (int i = 0; i < 2; ++i) {
            const std::optional<QString> noPost
                = TServidorFirebirdTeste::LinhaDoFilho(*programas[i], u"PRONTO "_s, saidas[i]);
            ASSERT_TRUE(noPost) << saidas[i].toStdString();
            ASSERT_EQ(*noPost, u"%1|"_s.arg(tentativa)) << "neither sees the other's code before the post";
        }
        for (auto &programa : programas)
            programa->write("\n");
    }
    QStringList recusas[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(TServidorFirebirdTeste::FilhoPassou(*programas[i], kFilho, saidas[i], 60000));
        for (const QString &linha : saidas[i].split(u'\n'))
            if (linha.startsWith(u"GRAVOU "_s))
                recusas[i] << linha.section(u'|', 1);
        ASSERT_EQ(recusas[i].size(), kTentativasEntreProgramas);
    }
    FObservador
        = std::make_unique<TestSupport::TObservador>(TServidorFirebirdTeste::Params(u"token_kiosk.fdb"_s));
    for (int tentativa = 0; tentativa < kTentativasEntreProgramas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        const QString &primeira = recusas[0][tentativa];
        const QString &segunda = recusas[1][tentativa];
        EXPECT_NE(primeira.isEmpty(), segunda.isEmpty()) << "exactly one program stores its code";
        EXPECT_EQ(QString(primeira + segunda), u"Ja existe um token para este cliente!"_s);
        EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK where FK_CADASTRO = 50 and "
                        "CNPJ_AUTORIZADO = '%1'"_s.arg(CnpjDaTentativa(tentativa)))
                      .AsInteger(),
            1);
    }
    FObservador.reset();
    TServidorFirebirdTeste::Parar();
}

// The second program of the test above: in each try a code of customer 50 for that try's CNPJ,
// posted ("PRONTO try|refusal"), then written when the test sends a line ("GRAVOU try|refusal").
TEST(TokenKioskFilho, SavesACodeEachTryWhenTold)
{
    const TestSupport::TFilhoServidor filho = TestSupport::TServidorFirebirdTeste::Filho();
    if (!filho.Iniciado())
        GTEST_SKIP() << "run by TwoProgramsOnAServerSavingOneCustomerAndCnpjAtOnceStoreOneCode";
    TestToolkit::IniciarParaCadastros();
    TDadosGerais::getInstance().UsuarioAtual().ID = 8;
    TDadosGerais::getInstance().SetEmpresaID(1);
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    ASSERT_TRUE(filho.Conectar(base));
    const auto recusa = [](const std::function<void()> &pAcao) {
        try {
            pAcao();
        } catch (const Exception &E) {
            return E.Message();
        } catch (const std::exception &E) {
            return QString::fromUtf8(E.what());
        }
        return QString();
    };
    const auto escrever = [](const QString &pLinha) {
        fputs((pLinha + u'\n').toUtf8().constData(), stdout);
        fflush(stdout);
    };
    for (int tentativa = 0; tentativa < kTentativasEntreProgramas; ++tentativa) {
        std::unique_ptr<TCad_TokenKiosk> token(TBaseSistema::Create<TCad_TokenKiosk>(nullptr, &base));
        const QString noPost = recusa([&] {
            token->Incluir();
            token->Campo(u"FK_CADASTRO"_s)->SetAsInteger(50);
            token->Campo(u"CNPJ_AUTORIZADO"_s)->SetAsString(CnpjDaTentativa(tentativa));
            token->Campo(u"FK_REPLICADOR_CENTRAL"_s)->SetAsInteger(5);
            token->Gravar();
        });
        escrever(u"PRONTO %1|%2"_s.arg(tentativa).arg(noPost));
        char vai[8];
        ASSERT_TRUE(fgets(vai, sizeof vai, stdin)) << "the test stopped telling";
        escrever(u"GRAVOU %1|%2"_s.arg(tentativa).arg(recusa([&] { token->SendToDB(); })));
    }
    base.Desconectar(true);
}

TEST_F(TokenKiosk, TheListFiltersByCustomerCentralGroupAndTheExactCode)
{
    InserirToken(1, 50, "11.111.111/0001-11", "abc12");
    InserirToken(2, 50, "22.222.222/0001-22", "abc13", 1);
    InserirToken(3, 60, "44.444.444/0001-44", "xyz99");
    std::unique_ptr<TCns_TokenKiosk> lista(TBasePesquisa::Create<TCns_TokenKiosk>(nullptr));
    struct TCaso {
        std::function<void(TCns_TokenKiosk &)> Filtro;
        const char *Ids;
    };
    const TCaso casos[] = {
        { [](TCns_TokenKiosk &) {}, "1,2,3" },
        { [](TCns_TokenKiosk &pLista) { pLista.Cliente = 50; }, "1,2" },
        { [](TCns_TokenKiosk &pLista) { pLista.ID_Replicador_Central = 5; }, "1" },
        { [](TCns_TokenKiosk &pLista) { pLista.Grupo = 10; }, "1,2" },
        { [](TCns_TokenKiosk &pLista) { pLista.ID = 3; }, "3" },
        { [](TCns_TokenKiosk &pLista) { pLista.Token = u"abc13"_s; }, "2" },
        { [](TCns_TokenKiosk &pLista) { pLista.Token = u"ABC13"_s; }, "" },
        { [](TCns_TokenKiosk &pLista) { pLista.Token = u"abc%"_s; }, "" },
        { [](TCns_TokenKiosk &pLista) { pLista.Token = u"x' or '1'='1"_s; }, "" },
    };
    for (const TCaso &caso : casos) {
        caso.Filtro(*lista);
        SCOPED_TRACE(lista->RetornaSQL().toStdString());
        lista->Abrir();
        QStringList ids;
        TDataSet &linhas = *lista->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsString();
        EXPECT_EQ(ids.join(u','), QString::fromLatin1(caso.Ids));
        if (ids.contains(u"2"_s)) {
            linhas.First();
            while (linhas.FieldByName(u"ID"_s).AsInteger() != 2)
                linhas.Next();
            EXPECT_EQ(linhas.FieldByName(u"TIPO"_s).DisplayText(), u"MySQL"_s);
            EXPECT_EQ(linhas.FieldByName(u"LKP_CADASTRO"_s).AsString(), u"NORTE"_s);
        }
        lista->Fechar(true);
    }
}

// ---- the screen -------------------------------------------------------------------------------

class TelaTokenKiosk : public TTelaCadastroToken<TokenKiosk, TfCad_TokenKiosk> {
protected:
    void SetUp() override
    {
        TTelaCadastroToken::SetUp();
        Direitos("TfCad_TokenKiosk", true, true, true);
        Abrir();
    }
    TDataSet *Registro() const override { return FTela->Cad_TokenKiosk()->DtSet(); }
    void Novo()
    {
        Clicar(Botao("Btn_Novo"));
        EsperarCampos();
        ASSERT_TRUE(FTela->EmEdicao());
    }
};

TEST_F(TelaTokenKiosk, ANewCodeForTheCustomersOwnCnpjIsSavedAndEveryCodeListed)
{
    InserirToken(1, 60, "44.444.444/0001-44", "xyz99");
    Codigos << u"k3q7m"_s;
    Novo();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Token->text() == u"k3q7m"_s; }));
    EXPECT_TRUE(FTela->DBEd_Token->isReadOnly());
    EXPECT_EQ(FTela->DBCmbBox_Tipo->currentText(), u"Firebird"_s);
    EXPECT_EQ(FTela->DBLbl_Usuario->text(), u"ANA"_s);
    EXPECT_FALSE(FTela->DBEd_MySQLIP->isEnabled());
    EXPECT_FALSE(FTela->DBEd_CnpjAutorizado->isEnabled());
    DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return FTela->DBEd_CnpjAutorizado->text() == u"11.111.111/0001-11"_s; }));
    EXPECT_EQ(FTela->DBLbl_Cliente->text(), u"NORTE"_s);
    DigitarESair(FTela->DBBtnEd_ReplicadorCentral, u"5"_s);
    QTest::keyClick(FTela.get(), Qt::Key_F10);
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select CNPJ_AUTORIZADO || '|' || MD5 from CADASTRO_TOKEN_KIOSK where TOKEN = 'k3q7m'"_s)
                  .AsString(),
        u"11.111.111/0001-11|"_s + Md5(u"k3q7mN7x#Kq2@Lm9!"_s));
    auto *grade = qobject_cast<QAbstractItemView *>(FTela->FindComponent(u"Grd_Grade"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 2; })) << "the list shows every kiosk code";
}

TEST_F(TelaTokenKiosk, SwitchingTheTypeClearsTheOtherTypesFields)
{
    Novo();
    DigitarESair(FTela->DBBtnEd_ReplicadorCentral, u"5"_s);
    ASSERT_EQ(FTela->Cad_TokenKiosk()->Campo(u"FK_REPLICADOR_CENTRAL"_s)->AsInteger(), 5);
    Escolher(FTela->DBCmbBox_Tipo, u"MySQL"_s);
    EXPECT_TRUE(FTela->Cad_TokenKiosk()->Campo(u"FK_REPLICADOR_CENTRAL"_s)->IsNull());
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBBtnEd_ReplicadorCentral->text().isEmpty(); }));
    EXPECT_FALSE(FTela->DBBtnEd_ReplicadorCentral->isEnabled());
    Digitar(FTela->DBEd_MySQLIP, u"10.2.2.2"_s);
    Digitar(FTela->DBEd_MySQLAlias, u"loja"_s);
    Escolher(FTela->DBCmbBox_Tipo, u"Firebird"_s);
    EXPECT_TRUE(FTela->Cad_TokenKiosk()->Campo(u"MYSQL_IP"_s)->IsNull());
    EXPECT_TRUE(FTela->Cad_TokenKiosk()->Campo(u"MYSQL_ALIAS"_s)->IsNull());
    EXPECT_FALSE(FTela->DBEd_MySQLIP->isEnabled());
    EXPECT_TRUE(FTela->DBBtnEd_ReplicadorCentral->isEnabled());
    // Clearing the customer empties the authorised CNPJ, and the save then names the customer.
    DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s);
    DigitarESair(FTela->DBBtnEd_Cliente, QString());
    EXPECT_EQ(FTela->Cad_TokenKiosk()->Campo(u"CNPJ_AUTORIZADO"_s)->AsString(), QString());
    Perguntas.clear();
    QTest::keyClick(FTela.get(), Qt::Key_F10);
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(u"É necessário preencher o cliente!"_s))
        << Perguntas.join(u'|').toStdString();
}

TEST_F(TelaTokenKiosk, TheCnpjPickListOffersTheCustomerAndTheActiveMembersOfItsGroup)
{
    Novo();
    Clicar(FTela->Btn_CnpjAutorizado);
    EXPECT_TRUE(Perguntas.contains(u"É necessário selecionar o cliente!"_s))
        << Perguntas.join(u'|').toStdString();
    DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s);
    TestCatalogo::TCaptura captura;
    captura.Responder(Variant(u"22.222.222/0001-22"_s));
    Clicar(FTela->Btn_CnpjAutorizado);
    ASSERT_EQ(captura.Vistas.size(), 1);
    EXPECT_EQ(captura.Ultima().Colunas, (QStringList { u"CNPJ|CNPJ_CPF|200"_s }));
    EXPECT_EQ(Valor(u"select list(CNPJ_CPF, '|') from ("_s + captura.Ultima().SQL() + u")"_s).AsString(),
        u"11.111.111/0001-11|22.222.222/0001-22"_s);
    EXPECT_EQ(FTela->Cad_TokenKiosk()->Campo(u"CNPJ_AUTORIZADO"_s)->AsString(), u"22.222.222/0001-22"_s);
    // Closing the list without a choice keeps the CNPJ.
    Clicar(FTela->Btn_CnpjAutorizado);
    EXPECT_EQ(FTela->Cad_TokenKiosk()->Campo(u"CNPJ_AUTORIZADO"_s)->AsString(), u"22.222.222/0001-22"_s);
    // A customer of no group is offered its own CNPJ alone.
    Respostas << true;
    Clicar(Botao("Btn_Cancelar"));
    Novo();
    DigitarESair(FTela->DBBtnEd_Cliente, u"60"_s);
    Clicar(FTela->Btn_CnpjAutorizado);
    EXPECT_EQ(Valor(u"select list(CNPJ_CPF, '|') from ("_s + captura.Ultima().SQL() + u")"_s).AsString(),
        u"44.444.444/0001-44"_s);
}

TEST_F(TelaTokenKiosk, EditingLeavesCustomerTypeAndCentralBaseAlone)
{
    InserirToken(1, 50, "11.111.111/0001-11", "abc12", 1);
    ASSERT_NO_FATAL_FAILURE(Pesquisar(1));
    ASSERT_NO_FATAL_FAILURE(EditarLinha(0));
    for (QWidget *campo : std::initializer_list<QWidget *> { FTela->DBBtnEd_Cliente,
             FTela->DBBtnEd_ReplicadorCentral, FTela->DBCmbBox_Tipo, FTela->DBEd_CnpjAutorizado })
        EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();
    EXPECT_TRUE(FTela->DBEd_MySQLAlias->isEnabled());
    // Another workstation changes the code's alias meanwhile: this save is refused.
    Executar({ "update CADASTRO_TOKEN_KIOSK set MYSQL_ALIAS = 'outra estacao' where ID = 1" });
    Digitar(FTela->DBEd_MySQLAlias, u"esta estacao"_s);
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(TAbsDtSet::MensagemRegistroAlterado()))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select MYSQL_ALIAS from CADASTRO_TOKEN_KIOSK where ID = 1"_s).AsString(), u"outra estacao"_s);
    Respostas << true;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_FALSE(FTela->DBEd_MySQLAlias->isEnabled()) << "no data edit is open while browsing";
}

TEST_F(TelaTokenKiosk, AUserWithoutTheRightToCreateIsRefused)
{
    Direitos("TfCad_TokenKiosk", false, true, true);
    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela.get(), Qt::Key_F2);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_GE(Perguntas.filter(u"ACESSO RESTRITO"_s).size(), 2) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK"_s).AsInteger(), 0);
}

} // namespace

namespace {

TEST_F(TelaTokenKiosk, TheSearchNamesItsCodesAndFindsByGroupCentralAndCode)
{
    InserirToken(1, 50, "11.111.111/0001-11", "abc12");
    InserirToken(2, 51, "22.222.222/0001-22", "abc13", 1);
    InserirToken(3, 60, "44.444.444/0001-44", "xyz99");
    auto *grade = qobject_cast<QAbstractItemView *>(FTela->FindComponent(u"Grd_Grade"_s));
    DigitarESair(FTela->BtnEd_GrupoEmpresa, u"10"_s);
    EXPECT_EQ(FTela->Lbl_GrupoEmpresa->text(), u"GRUPO NORTE"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 2; })) << Linhas(grade);
    // The filters were used once: a blank search lists every code.
    DigitarESair(FTela->BtnEd_GrupoEmpresa, QString());
    Clicar(Botao("BtBtn_Pesquisar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 3; })) << Linhas(grade);
    DigitarESair(FTela->BtnEd_ReplicadorCentral, u"6"_s);
    EXPECT_EQ(FTela->Lbl_ReplicadorCentral->text(), u"CENTRAL AVULSO"_s);
    Digitar(FTela->Ed_Token, u"xyz99"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 1; })) << Linhas(grade);
    // A customer outside the systems' customers is no filter: edit and name are cleared.
    Executar({ "update CADASTRO set CHK_SISTEMAS = 'N' where ID = 60" });
    DigitarESair(FTela->BtnEd_Cliente, u"60"_s);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_Cliente->text().isEmpty());
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_Token->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_ReplicadorCentral->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 0; })) << "the list is closed";
}

TEST_F(TelaTokenKiosk, DeletingACodeAsksFirst)
{
    InserirToken(1, 50, "11.111.111/0001-11", "abc12");
    auto *grade = qobject_cast<QAbstractItemView *>(FTela->FindComponent(u"Grd_Grade"_s));
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(grade) == 1; }));
    ClicarLinha(grade, 0);
    Respostas << false;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Perguntas.contains(u"Deseja realmente excluir o Token?"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK"_s).AsInteger(), 1);
    auto *paginas = qobject_cast<QTabWidget *>(FTela->FindComponent(u"PgCtrl_Cadastro"_s));
    QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
        paginas->tabBar()->tabRect(TfCadastroPadrao::PgConsulta).center());
    ClicarLinha(grade, 0);
    Respostas << true;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_KIOSK"_s).AsInteger(), 0);
}

} // namespace

namespace {

TEST_F(TelaTokenKiosk, TheScreenStaysOpenWhileACodeIsBeingEdited)
{
    Novo();
    FTela->close();
    EXPECT_TRUE(FTela->isVisible());
    Respostas << true;
    Clicar(Botao("Btn_Cancelar"));
    FTela->close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FTela->isVisible(); }));
}

} // namespace
