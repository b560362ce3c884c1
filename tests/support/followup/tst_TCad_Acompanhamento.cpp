// The follow-up records on a real database: the defaults of a new follow-up, the frequency
// and customer rules, the checks before a save and of the period, the coded texts and the
// contacts and responsible users written with their follow-up.

#include "AcompanhamentoTeste.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class RegistroAcompanhamento : public TAcompanhamentoTeste {
protected:
    void SetUp() override
    {
        TAcompanhamentoTeste::SetUp();
        FRegistro.reset(TBaseSistema::Create<TCad_Acompanhamento>(nullptr));
        FItem = TBaseSistema::Create<TCad_AcompanhamentoItem>(FRegistro.get());
        FUsuario = TBaseSistema::Create<TCad_AcompanhamentoUsuario>(FRegistro.get());
    }
    void TearDown() override
    {
        if (FRegistro->EmEdicao())
            FRegistro->Cancelar();
        FRegistro.reset();
        TAcompanhamentoTeste::TearDown();
    }

    TField &C(const char *pCampo) { return *FRegistro->Campo(QString::fromLatin1(pCampo)); }
    TDateTime Agora() { return TBaseDadosPadrao::BD()->GetDateTime(); }

    // A new follow-up with everything a save needs.
    void Preencher()
    {
        FRegistro->Incluir();
        C("FK_CLIENTE").SetAsInteger(500);
        C("ASSUNTO").SetAsString(u"IMPLANTACAO DO CAIXA"_s);
        C("DATA_INI").SetAsDateTime(std::floor(Agora()));
        C("DATA_FIM").SetAsDateTime(std::floor(Agora()) + 30);
    }

    std::unique_ptr<TCad_Acompanhamento> FRegistro;
    TCad_AcompanhamentoItem *FItem = nullptr;
    TCad_AcompanhamentoUsuario *FUsuario = nullptr;
};

// About a minute either way: the two readings of the server's clock differ by the test's time.
bool Perto(TDateTime pValor, TDateTime pEsperado)
{
    return std::abs(pValor - pEsperado) < 1.0 / 1440;
}

TEST_F(RegistroAcompanhamento, ANewFollowUpStartsWaitingADayFromNowWithoutAQuestion)
{
    FRegistro->Incluir();
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Perto(C("PROXIMA_DATA").AsDateTime(), Agora() + 1));
    EXPECT_EQ(C("FK_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(C("FK_USUARIO").AsInteger(), kAna);
    EXPECT_EQ(C("FREQUENCIA").DisplayText(), u"Diario"_s);
    EXPECT_EQ(C("STATUS").DisplayText(), u"Aguardando"_s);
    EXPECT_EQ(C("FLAG_IMPACTO").DisplayText(), u"Satisfeito"_s);
}

TEST_F(RegistroAcompanhamento, AFrequencyChangeAsksOnlyWhenADateIsSet)
{
    FRegistro->Incluir();
    C("PROXIMA_DATA").Clear();
    C("FREQUENCIA").SetText(u"Semanal"_s);
    EXPECT_TRUE(Dialogos.isEmpty()) << "no date, no question";
    EXPECT_TRUE(Perto(C("PROXIMA_DATA").AsDateTime(), Agora() + 7));

    FSim = false;
    const TDateTime antes = C("PROXIMA_DATA").AsDateTime();
    C("FREQUENCIA").SetText(u"Quinzenal"_s);
    EXPECT_TRUE(Mostrou(u"Deseja \"recalcular\" a proxima data de contato?"_s));
    EXPECT_EQ(C("PROXIMA_DATA").AsDateTime(), antes) << "no keeps the date";
    EXPECT_EQ(C("FREQUENCIA").AsInteger(), 2) << "and the new frequency";

    // Thirty whole days, whatever weekday that lands on.
    FSim = true;
    Dialogos.clear();
    C("FREQUENCIA").SetText(u"Mensal"_s);
    EXPECT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Perto(C("PROXIMA_DATA").AsDateTime(), Agora() + 30));
}

TEST_F(RegistroAcompanhamento, TheCustomerBringsItsSellerAndOnlyActiveCustomersStay)
{
    struct TCaso {
        int Cliente;
        const char *Mensagem;
        bool FicaCliente;
        bool ComVendedor;
    };
    const TCaso casos[] = {
        { 500, "", true, true },
        { 503, "", true, false },
        { kNegativado, "Cliente negativado!", false, false },
        { kInativo, "", false, false },
        { kVendedor, "", false, false },
    };
    FRegistro->Incluir();
    for (const TCaso &caso : casos) {
        C("FK_VENDEDOR").Clear();
        const QString mensagem = Mensagem([&] { C("FK_CLIENTE").SetAsInteger(caso.Cliente); });
        EXPECT_EQ(mensagem, QString::fromUtf8(caso.Mensagem)) << caso.Cliente;
        EXPECT_EQ(!C("FK_CLIENTE").IsNull() && C("FK_CLIENTE").AsInteger() != 0, caso.FicaCliente)
            << caso.Cliente;
        EXPECT_EQ(C("FK_VENDEDOR").IsNull(), !caso.ComVendedor) << caso.Cliente;
    }
}

TEST_F(RegistroAcompanhamento, ANegativatedCustomerLeavesTheFollowUpWithoutCustomer)
{
    Preencher();
    EXPECT_EQ(Mensagem([&] { C("FK_CLIENTE").SetAsInteger(kNegativado); }), u"Cliente negativado!"_s);
    EXPECT_EQ(Mensagem([&] { FRegistro->Gravar(); }), u"Selecione o cliente!"_s);
}

TEST_F(RegistroAcompanhamento, ThePeriodIsCheckedBeforeAnythingElse)
{
    FRegistro->Incluir();
    C("FK_EMPRESA").Clear();
    C("FK_CLIENTE").Clear();
    EXPECT_EQ(Mensagem([&] { FRegistro->ValidarData(); }), u"Digite a data inicial!"_s);
    C("DATA_INI").SetAsDateTime(std::floor(Agora()));
    EXPECT_EQ(Mensagem([&] { FRegistro->ValidarData(); }), u"Digite a data termino!"_s);
    C("DATA_FIM").SetAsDateTime(std::floor(Agora()) - 1);
    EXPECT_EQ(
        Mensagem([&] { FRegistro->ValidarData(); }), u"Data inicial não pode ser maior que a data termino"_s);
    C("DATA_FIM").SetAsDateTime(std::floor(Agora()));
    EXPECT_EQ(Mensagem([&] { FRegistro->ValidarData(); }), QString()) << "one day is a period";
}

TEST_F(RegistroAcompanhamento, TheSaveChecksCompanyCustomerAndSubjectInThatOrder)
{
    Preencher();
    C("FK_EMPRESA").Clear();
    C("FK_CLIENTE").Clear();
    C("ASSUNTO").SetAsString(u"   "_s);
    EXPECT_EQ(Mensagem([&] { FRegistro->Gravar(); }), u"Selecione a empresa!"_s);
    C("FK_EMPRESA").SetAsInteger(500);
    EXPECT_TRUE(C("FK_EMPRESA").IsNull()) << "a customer is no company of the house";
    C("FK_EMPRESA").SetAsInteger(1);
    EXPECT_EQ(Mensagem([&] { FRegistro->Gravar(); }), u"Selecione o cliente!"_s);
    C("FK_CLIENTE").SetAsInteger(500);
    EXPECT_EQ(Mensagem([&] { FRegistro->Gravar(); }), u"Digite o assunto!"_s);
    EXPECT_TRUE(FRegistro->EmEdicao());
}

// A follow-up stored before the subject was required goes when deleted: the delete is no save.
TEST_F(RegistroAcompanhamento, AFollowUpWithoutSubjectIsDeletedWithoutTheSavesChecks)
{
    const int id = Acompanhamento(0, 1, kAna, 500, u" "_s);
    FRegistro->LoadFromDBChildrens({ Variant(id) });
    EXPECT_EQ(Mensagem([&] {
        FRegistro->Excluir();
        FRegistro->SendToDB();
    }),
        QString());
    EXPECT_EQ(Valor(u"select count(*) from ACOMPANHAMENTO where ID = %1"_s.arg(id)).AsInteger(), 0);
}

TEST_F(RegistroAcompanhamento, CodedTextsGoBothWaysAndAnEmptyTextClears)
{
    FRegistro->Incluir();
    struct TCaso {
        const char *Campo;
        const char *Texto;
        int Codigo;
    };
    const TCaso casos[] = {
        { "FREQUENCIA", "Quinzenal", 2 },
        { "STATUS", "Em Acompanhamento", 1 },
        { "STATUS", "Finalizado", 2 },
        { "FLAG_IMPACTO", "Muito Insatisfeito", 2 },
        { "FLAG_IMPACTO", "Insatisfeito", 1 },
    };
    for (const TCaso &caso : casos) {
        C(caso.Campo).SetText(QString::fromUtf8(caso.Texto));
        EXPECT_EQ(C(caso.Campo).AsInteger(), caso.Codigo) << caso.Texto;
        EXPECT_EQ(C(caso.Campo).DisplayText(), QString::fromUtf8(caso.Texto));
    }
    C("FLAG_IMPACTO").SetText(u"Indiferente"_s);
    EXPECT_EQ(C("FLAG_IMPACTO").AsInteger(), 1) << "a text outside the table changes nothing";
    C("FLAG_IMPACTO").SetText(QString());
    EXPECT_TRUE(C("FLAG_IMPACTO").IsNull());
    EXPECT_EQ(C("FLAG_IMPACTO").DisplayText(), QString());
    C("FLAG_IMPACTO").SetText(QString());
    EXPECT_TRUE(C("FLAG_IMPACTO").IsNull()) << "an empty text on a null field leaves it null";
}

TEST_F(RegistroAcompanhamento, ContactsAndResponsibleUsersAreWrittenAndLoadedWithTheFollowUp)
{
    Preencher();
    FItem->Incluir();
    FItem->Gravar();
    FUsuario->Incluir();
    FUsuario->Campo(u"FK_USUARIO"_s)->SetAsInteger(kBruno);
    FUsuario->Gravar();
    FRegistro->Gravar();
    FRegistro->SendToDB();
    const int id = C("ID").AsInteger();
    EXPECT_EQ(
        Texto(u"select AI.FK_USUARIO || '|' || AU.FK_USUARIO || '|' || A.FK_VENDEDOR || '|' || "
              "A.PROXIMA_DATA from ACOMPANHAMENTO A join ACOMPANHAMENTO_ITEM AI on AI.FK_ACOMPANHAMENTO = "
              "A.ID join ACOMPANHAMENTO_USUARIO AU on AU.FK_ACOMPANHAMENTO = A.ID where A.ID = %1"_s.arg(id)),
        u"6|7|600|"_s + Rtl::ToQDate(Agora() + 1).toString(u"yyyy-MM-dd"_s));

    std::unique_ptr<TCad_Acompanhamento> outro(TBaseSistema::Create<TCad_Acompanhamento>(nullptr));
    auto *contatos = TBaseSistema::Create<TCad_AcompanhamentoItem>(outro.get());
    auto *responsaveis = TBaseSistema::Create<TCad_AcompanhamentoUsuario>(outro.get());
    outro->LoadFromDBChildrens({ Variant(id) });
    EXPECT_EQ(outro->Campo(u"LKP_CLIENTE"_s)->AsString(), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(outro->Campo(u"LKP_VENDEDOR"_s)->AsString(), u"VENDAS LTDA"_s);
    EXPECT_EQ(contatos->Campo(u"LKP_USUARIO"_s)->AsString(), u"ANA"_s);
    EXPECT_EQ(responsaveis->Campo(u"LKP_USUARIO"_s)->AsString(), u"BRUNO"_s);
    EXPECT_TRUE(contatos->Campo(u"DATA_HORA_FIM"_s)->IsNull()) << "a new contact is open";

    // The follow-up goes with its contacts and responsible users.
    outro->Excluir();
    outro->SendToDB();
    EXPECT_EQ(
        Valor(u"select (select count(*) from ACOMPANHAMENTO) + (select count(*) from "
              "ACOMPANHAMENTO_ITEM) + (select count(*) from ACOMPANHAMENTO_USUARIO) from RDB$DATABASE"_s)
            .AsInteger(),
        0);
}

} // namespace

namespace {

// The undo of a contact whose ticket the desk could not open takes back only what it finds
// undone: a contact that got its ticket stays, and so does the follow-up's state.
TEST_F(RegistroAcompanhamento, UndoingAContactResetsTheStateOnlyWhenTheContactWent)
{
    struct TCaso {
        const char *Nome;
        int Suporte; // ticket of the contact, 0: none
        const char *Depois; // STATUS | contacts
    };
    const TCaso casos[] = {
        { "a contact without its ticket goes, the follow-up waits again", 0, "0|0" },
        { "a contact with its ticket stays in contact", 900, "1|1" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const int id = Acompanhamento(1, 1);
        const int contato = Contato(id, caso.Suporte);
        FRegistro->LoadFromDBChildrens({ Variant(id) });
        FRegistro->DesfazerContato(contato, 0);
        EXPECT_EQ(Texto(u"select A.STATUS || '|' || (select count(*) from ACOMPANHAMENTO_ITEM I where "
                        "I.FK_ACOMPANHAMENTO = A.ID) from ACOMPANHAMENTO A where A.ID = %1"_s.arg(id)),
            QString::fromLatin1(caso.Depois));
    }
}

// The hours to the next contact of each frequency; a code past the list has none.
TEST(TextosAcompanhamento, EachFrequencyHasItsHoursAndACodeOutsideTheListNone)
{
    const std::pair<int, std::optional<int>> casos[]
        = { { -1, std::nullopt }, { 0, 24 }, { 1, 168 }, { 2, 360 }, { 3, 720 }, { 4, std::nullopt } };
    for (const auto &[frequencia, horas] : casos)
        EXPECT_EQ(TAcompanhamentoTextos::Horas(frequencia), horas) << frequencia;
}

} // namespace
