// The contact synchronisation and the telephone pick against a loopback People API: every
// page read and written in one go, a failed page keeping the earlier contacts, and the pick
// as a user meets it, linked or not.

#include "tst_TOtr_GoogleAPI.h"

#include "lookup/tst_ConsultaHelpers.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"

#include <QPushButton>
#include <QTest>

using namespace TestGoogle;
using namespace Qt::StringLiterals;

namespace {

const QList<QByteArray> kTresPaginas {
    Pagina({ Pessoa(QStringLiteral("Ana"), { QStringLiteral("(11) 91234-5678") }),
               Pessoa(QStringLiteral("Bruno"),
                   { QStringLiteral("(19) 3222-1111"), QStringLiteral("(19) 99876-5432") }) },
        QStringLiteral("p1")),
    Pagina({ Pessoa(QStringLiteral("Carla"), {}) }, QStringLiteral("p2")),
    Pagina({ Pessoa(QStringLiteral("Davi"), { QStringLiteral("(21) 98888-7777") }) }, {}),
};

} // namespace

class TGoogleContatosTeste : public TGoogleTeste {
protected:
    void SetUp() override
    {
        TGoogleTeste::SetUp();
        FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.Paginas = kTresPaginas; });
        FFone = FTela.Criar<TPNEdit>(QStringLiteral("Ed_Fone"));
        FLink = new T_LinkPhoneLabel(&FTela);
        FLink->SetParentEdit(FFone);
        FTela.show();
    }

    QStringList Telefones(int pUsuario = kUsuario)
    {
        QStringList telefones;
        for (const QString &linha :
            FObservador
                ->Valor(
                    QStringLiteral("select list(d.TIPO || ':' || d.DADO, ';') from EMAIL_GOOGLE_DETALHE d "
                                   "join EMAIL_GOOGLE_MASTER m on m.ID = d.FK_EMAIL_GOOGLE_MASTER "
                                   "where m.FK_SYS_USUARIO = %1")
                        .arg(pUsuario))
                .AsString()
                .split(QLatin1Char(';'), Qt::SkipEmptyParts))
            telefones << linha;
        telefones.sort();
        return telefones;
    }

    // The lookup as a user answers it: search everything, keep what it lists, choose pLinha
    // (negative: Escape).
    void ResponderConsulta(QStringList &pListadas, int pLinha)
    {
        FModais.Adicionar([&pListadas, pLinha](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            auto *valor = dialogo.findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"));
            QTest::mouseClick(valor, Qt::LeftButton);
            QTest::keyClick(valor, Qt::Key_Return);
            pListadas = TestConsulta::Linhas(dialogo);
            TestConsulta::Confirmar(dialogo, pLinha);
        });
    }

    TPNForm FTela;
    TPNEdit *FFone = nullptr;
    T_LinkPhoneLabel *FLink = nullptr;
};

TEST_F(TGoogleContatosTeste, ReadsEveryPageAndWritesOneRowPerTelephone)
{
    ASSERT_TRUE(Vincular());
    ASSERT_TRUE(Google().SincronizarContatos()) << Google().Erro().toStdString();
    EXPECT_EQ(FGoogle.Pedidos("/people/me/connections").size(), 3);
    EXPECT_EQ(Contatos(), 4) << "a contact without telephone is kept too";
    EXPECT_EQ(Telefones(),
        (QStringList {
            u"1:(11) 91234-5678"_s, u"1:(19) 3222-1111"_s, u"1:(19) 99876-5432"_s, u"1:(21) 98888-7777"_s }));

    // Again: the user's rows are replaced, not added to.
    ASSERT_TRUE(Google().SincronizarContatos());
    EXPECT_EQ(Contatos(), 4);
    EXPECT_EQ(Telefones().size(), 4);
}

TEST_F(TGoogleContatosTeste, AFailedPageKeepsTheEarlierContacts)
{
    ASSERT_TRUE(Vincular());
    ASSERT_TRUE(Google().SincronizarContatos());
    const QStringList antes = Telefones();
    FGoogle.Alterar([](auto &pRoteiro) {
        pRoteiro.Paginas = { Pagina({ Pessoa(QStringLiteral("Nova"), { QStringLiteral("(31) 90000-0000") }) },
                                 QStringLiteral("p1")),
            Pagina({}, {}) };
        pRoteiro.PaginaComFalha = 1;
    });
    EXPECT_FALSE(Google().SincronizarContatos());
    EXPECT_TRUE(Google().Erro().contains(u"HTTP 500")) << Google().Erro().toStdString();
    EXPECT_EQ(Telefones(), antes);
}

// A linked user clicks the telephone icon: the contacts are synchronised, the lookup lists
// only this user's telephones, and the chosen one fills the field.
TEST_F(TGoogleContatosTeste, ALinkedUserPicksOneOfTheirOwnTelephones)
{
    ASSERT_TRUE(Vincular());
    Executar(QStringLiteral(
        "insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (900, %1, 'Alheio')")
                 .arg(kUsuario + 1));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                            "values (900, 900, 1, '(41) 95555-4444')"));
    QStringList listadas;
    ResponderConsulta(listadas, 1);
    QTest::mouseClick(FLink, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FFone->text().isEmpty(); }));
    EXPECT_EQ(listadas,
        (QStringList { u"Ana|(11) 91234-5678"_s, u"Bruno|(19) 3222-1111"_s, u"Bruno|(19) 99876-5432"_s,
            u"Davi|(21) 98888-7777"_s }));
    EXPECT_EQ(FFone->text(), u"(19) 3222-1111"_s);
    EXPECT_EQ(FModais.Inesperados, 0);
}

// A user without a linked account meets "Google Contacts": linking there goes on to the lookup.
TEST_F(TGoogleContatosTeste, ANewUserLinksFromGoogleContactsAndPicks)
{
    FModais.Adicionar([](QWidget &pJanela) {
        EXPECT_EQ(pJanela.windowTitle(), u"Google Contacts"_s);
        QTest::mouseClick(pJanela.findChild<QPushButton *>(QStringLiteral("Btn_Vincular")), Qt::LeftButton);
    });
    QStringList listadas;
    ResponderConsulta(listadas, 0);
    QTest::mouseClick(FLink, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FFone->text().isEmpty(); }));
    EXPECT_EQ(FFone->text(), u"(11)91234-5678"_s);
    EXPECT_TRUE(Google().UsuarioVinculado(kUsuario));
    EXPECT_EQ(listadas.size(), 4);
}

// Leaving "Google Contacts" by Escape or by its close button gives no number and no lookup.
TEST_F(TGoogleContatosTeste, LeavingGoogleContactsGivesNoNumber)
{
    const QList<std::function<void(QWidget &)>> saidas {
        [](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); },
        [](QWidget &pJanela) { pJanela.close(); },
    };
    for (const auto &sair : saidas) {
        FModais.Adicionar([&sair](QWidget &pJanela) {
            EXPECT_EQ(pJanela.windowTitle(), u"Google Contacts"_s);
            sair(pJanela);
        });
        QTest::mouseClick(FLink, Qt::LeftButton);
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_TRUE(FFone->text().isEmpty());
    }
    EXPECT_EQ(FModais.Inesperados, 0) << "no lookup was opened";
    EXPECT_TRUE(Consentimentos.isEmpty());
}
