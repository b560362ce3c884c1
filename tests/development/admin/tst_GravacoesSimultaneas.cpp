// Two programs on a Firebird server saving the same thing at one moment, try after try: an
// active NF-e contingency of one state, and one service login typed in another letter case.
// In each try both pass the record's check before the post (neither has written yet), then
// both write when the test tells them to. The unique index lets exactly one row through; the
// other program's user reads a plain Portuguese sentence, never the server's text.

#include "AdministracaoTeste.h"

#include "access/TPN_TraducaoErro.h"
#include "development/admin/TCad_ContingenciaNotaFiscal.h"
#include "development/admin/TCad_SysUserService.h"
#include "support/TServidorFirebirdTeste.h"

#include <QFile>
#include <QProcess>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::TServidorFirebirdTeste;

namespace {

constexpr int kTentativas = 100;
const QString kFilho = u"GravacaoSimultaneaFilho.SavesWhenTold"_s;

// What the person is shown for a failure: a validation's own words, a database error as the
// exception dialog translates it.
QString MensagemAoUsuario(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &E) {
        if (EhValidacao(E))
            return ExceptionMessage(E);
        return TPN_TraducaoErro::Traduzir(E).value_or(u"(sem tradução) "_s + ExceptionMessage(E));
    }
    return QString();
}

struct TCaso {
    const char *Nome;
    QString Recusa; // what the program whose write the index refused is told
    QString Gravadas; // the rows stored in the try numbered %1
    QString Encerrar; // run between two tries, or empty
};

const TCaso kCasos[] = {
    { "contingencia",
        u"Já existe uma contingência ativa para este estado e modelo de nota fiscal! Outro usuário acabou de "
        "gravá-la."_s,
        u"select count(*) from CONTINGENCIA_NOTA_FISCAL where STATUS = 1 and UF = 'SP' and MODELO = 0"_s,
        u"update CONTINGENCIA_NOTA_FISCAL set STATUS = 0, DATA_HORA_FIM = DATA_HORA_INICIO where STATUS = 1"_s },
    { "login", u"Já existe um usuário de serviço com este login para este serviço!"_s,
        u"select count(*) from SYS_USER_SERVICE where SERVICO = 0 and upper(LOGIN) = 'TABLET.FILIAL%1'"_s,
        QString() },
};

class GravacaoSimultanea : public TTarefaTeste { };

TEST_F(GravacaoSimultanea, TwoProgramsSavingOneUniqueValueAtOnceStoreOneAndTellTheOtherPlainly)
{
    const QString semServidor = TServidorFirebirdTeste::Iniciar();
    if (!semServidor.isEmpty())
        GTEST_SKIP() << semServidor.toStdString();
    FObservador.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const QString banco = TServidorFirebirdTeste::Raiz() + u"/gravacoes_simultaneas.fdb"_s;
    QFile::remove(banco);
    ASSERT_TRUE(QFile::copy(FPath, banco));
    auto observador = std::make_unique<TestSupport::TObservador>(
        TServidorFirebirdTeste::Params(u"gravacoes_simultaneas.fdb"_s));

    for (const TCaso &caso : kCasos) {
        SCOPED_TRACE(caso.Nome);
        std::unique_ptr<QProcess> programas[2];
        for (int lado = 0; lado < 2; ++lado)
            programas[lado] = TServidorFirebirdTeste::IniciarFilho(kFilho, banco,
                { { u"CASO"_s, QString::fromLatin1(caso.Nome) }, { u"LADO"_s, QString::number(lado) } });
        QString saidas[2];
        for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
            SCOPED_TRACE(tentativa);
            for (auto &programa : programas)
                programa->write("\n");
            for (int i = 0; i < 2; ++i) {
                const std::optional<QString> noPost
                    = TServidorFirebirdTeste::LinhaDoFilho(*programas[i], u"PRONTO "_s, saidas[i]);
                ASSERT_TRUE(noPost) << saidas[i].toStdString();
                ASSERT_EQ(*noPost, u"%1|"_s.arg(tentativa)) << "neither sees the other's row before the post";
            }
            for (auto &programa : programas)
                programa->write("\n");
            QString recusas[2];
            for (int i = 0; i < 2; ++i) {
                const std::optional<QString> gravou
                    = TServidorFirebirdTeste::LinhaDoFilho(*programas[i], u"GRAVOU "_s, saidas[i]);
                ASSERT_TRUE(gravou) << saidas[i].toStdString();
                recusas[i] = gravou->section(u'|', 1);
            }
            EXPECT_NE(recusas[0].isEmpty(), recusas[1].isEmpty()) << "exactly one program stores its row";
            EXPECT_EQ(recusas[0] + recusas[1], caso.Recusa);
            EXPECT_EQ(observador->Valor(QString(caso.Gravadas).replace(u"%1"_s, QString::number(tentativa)))
                          .AsInteger(),
                1);
            if (!caso.Encerrar.isEmpty())
                observador->Executar(caso.Encerrar);
        }
        for (auto &programa : programas)
            programa->closeWriteChannel();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(TServidorFirebirdTeste::FilhoPassou(*programas[i], kFilho, saidas[i], 60000));
    }
    observador.reset();
    TServidorFirebirdTeste::Parar();
}

// The second program of the test above: in each try, told by a line, it posts its row ("PRONTO
// try|refusal"); told again, it writes it ("GRAVOU try|refusal"), until the test stops telling.
TEST(GravacaoSimultaneaFilho, SavesWhenTold)
{
    const TestSupport::TFilhoServidor filho = TServidorFirebirdTeste::Filho();
    if (!filho.Iniciado())
        GTEST_SKIP() << "run by TwoProgramsSavingOneUniqueValueAtOnceStoreOneAndTellTheOtherPlainly";
    TestToolkit::IniciarParaCadastros();
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = 3;
    logado.Nome = u"ADMIN"_s;
    TDadosGerais::getInstance().SetEmpresaID(1);
    TAbsDataBase &base = *TBaseDadosPadrao::BD();
    ASSERT_TRUE(filho.Conectar(base));
    const bool contingencia = filho.Parametro(u"CASO"_s) == u"contingencia"_s;
    const bool maiusculas = filho.Parametro(u"LADO"_s) == u"1"_s;
    const auto escrever = [](const QString &pLinha) {
        fputs((pLinha + u'\n').toUtf8().constData(), stdout);
        fflush(stdout);
    };
    char vai[8];
    for (int tentativa = 0; fgets(vai, sizeof vai, stdin); ++tentativa) {
        std::unique_ptr<TBaseSistema> registro;
        const QString noPost = MensagemAoUsuario([&] {
            if (contingencia) {
                registro.reset(TBaseSistema::Create<TCad_ContingenciaNotaFiscal>(nullptr, &base));
                registro->Incluir();
                registro->Campo(u"UF"_s)->SetAsString(u"SP"_s);
                registro->Campo(u"JUSTIFICATIVA"_s)->SetAsString(u"SEFAZ fora do ar"_s);
            } else {
                registro.reset(TBaseSistema::Create<TCad_SysUserService>(nullptr, &base));
                registro->Incluir();
                registro->Campo(u"FK_EMPRESA"_s)->SetAsInteger(500);
                const QString login = u"Tablet.Filial%1"_s.arg(tentativa);
                registro->Campo(u"LOGIN"_s)->SetAsString(maiusculas ? login.toUpper() : login.toLower());
                registro->Campo(u"SENHA"_s)->SetAsString(u"Qualquer123"_s);
            }
            registro->Gravar();
        });
        escrever(u"PRONTO %1|%2"_s.arg(tentativa).arg(noPost));
        ASSERT_TRUE(fgets(vai, sizeof vai, stdin)) << "the test stopped telling";
        escrever(u"GRAVOU %1|%2"_s.arg(tentativa).arg(MensagemAoUsuario([&] { registro->SendToDB(); })));
    }
    base.Desconectar(true);
}

} // namespace
