// Support events and their types on an embedded database: the protocol numbers of the tickets'
// series, the checks of an event in their order, the event-type query, and the refusal to
// delete a type that events use, told by the database's constraint.

#include "../setup/SuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_SuporteEvento.h"
#include "support/tickets/TSuporteProtocolo.h"

using namespace Qt::StringLiterals;

namespace {

class RegistroEvento : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (1, 'LIGAÇÃO SEM RETORNO')"_s);
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (2, 'DÚVIDA COMERCIAL')"_s);
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (5, 'SEGUNDA VIA DE BOLETO')"_s);
        Executar(u"set generator GEN_EVENTO to 10"_s);
        Executar(u"set generator GEN_NEW_SUPORTE_PROTOCOLO to 41"_s);
    }
};

TEST(ProtocoloSuporte, TheValueIsPaddedToTenDigitsAndNeverCut)
{
    EXPECT_EQ(TSuporteProtocolo::Texto(42), u"0000000042"_s);
    EXPECT_EQ(TSuporteProtocolo::Texto(9999999999), u"9999999999"_s);
    EXPECT_THROW(TSuporteProtocolo::Texto(10000000000), TExceptionErroInterno)
        << "cut to ten characters it would repeat protocol 1000000000";
    EXPECT_THROW(TSuporteProtocolo::Texto(-1), TExceptionErroInterno);
}

TEST_F(RegistroEvento, ANewEventTakesTheNextProtocolTheCompanyTheUserAndTheServersTime)
{
    auto evento = std::unique_ptr<TCad_SuporteEvento>(TBaseSistema::Create<TCad_SuporteEvento>(nullptr));
    evento->Incluir();
    EXPECT_EQ(evento->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000042"_s);
    EXPECT_EQ(evento->Campo(u"FK_NORVIA"_s)->AsInteger(), 1);
    EXPECT_EQ(evento->Campo(u"FK_USUARIO"_s)->AsInteger(), kUsuario);
    EXPECT_FALSE(evento->Campo(u"DATA_HORA"_s)->IsNull());
    evento->Cancelar();
    evento->Incluir();
    EXPECT_EQ(evento->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000043"_s)
        << "a cancelled event used its number";
}

TEST_F(RegistroEvento, TheChecksRunInOrderAndABlankDescriptionIsAText)
{
    auto evento = std::unique_ptr<TCad_SuporteEvento>(TBaseSistema::Create<TCad_SuporteEvento>(nullptr));
    evento->Incluir();
    struct TPasso {
        const char *Campo;
        Variant Valor;
        const char *Mensagem;
    };
    const TPasso passos[] = {
        { nullptr, {}, "Por favor, selecione o evento!" },
        { "FK_EVENTO", Variant(2), "Por favor, informe o nome!" },
        { "CONTATO_NOME", Variant(u"JOANA"_s), "Por favor, informe o telefone!" },
        { "CONTATO_TELEFONE", Variant(u"(48) 999871234"_s), "Por favor, informe a descrição!" },
        { "DESCRICAO", Variant(u"   "_s), "" },
    };
    for (const TPasso &passo : passos) {
        if (passo.Campo)
            evento->Campo(QString::fromLatin1(passo.Campo))->SetAsVariant(passo.Valor);
        EXPECT_EQ(Mensagem([&] { evento->Gravar(); }), QString::fromUtf8(passo.Mensagem))
            << (passo.Campo ? passo.Campo : "");
    }
    evento->SendToDB();
    EXPECT_EQ(
        Valor(u"select DESCRICAO from SUPORTE_EVENTO where PROTOCOLO = '0000000042'"_s).AsString(), u"   "_s);
    EXPECT_TRUE(Valor(u"select CONTATO_DOCUMENTO from SUPORTE_EVENTO"_s).IsNullOrEmpty())
        << "a document is optional";

    const int id = Valor(u"select ID from SUPORTE_EVENTO"_s).AsInteger();
    auto relido = std::unique_ptr<TCad_SuporteEvento>(TBaseSistema::Create<TCad_SuporteEvento>(nullptr));
    relido->LoadFromDB({ Variant(id) });
    EXPECT_EQ(relido->Campo(u"LKP_EVENTO"_s)->AsString(), u"DÚVIDA COMERCIAL"_s);
    EXPECT_EQ(relido->Campo(u"LKP_USUARIO"_s)->AsString(), u"ADMIN"_s);
    EXPECT_EQ(relido->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000042"_s);
    EXPECT_EQ(Valor(u"select gen_id(GEN_NEW_SUPORTE_PROTOCOLO, 0) from RDB$DATABASE"_s).AsInteger(), 42)
        << "loading an event draws no protocol number";
}

TEST_F(RegistroEvento, AnEventTypeNeedsADescription)
{
    auto tipo = std::unique_ptr<TCad_Evento>(TBaseSistema::Create<TCad_Evento>(nullptr));
    tipo->Incluir();
    tipo->Campo(u"DESCRICAO"_s)->Clear();
    EXPECT_EQ(Mensagem([&] { tipo->Gravar(); }), u"Por favor, informe a descrição."_s);
}

TEST_F(RegistroEvento, TheTypeQueryFindsByCodeAndByAnyPartOfTheDescription)
{
    auto consulta = std::unique_ptr<TCns_Evento>(TBasePesquisa::Create<TCns_Evento>(nullptr));
    struct TCaso {
        int ID;
        const char *Descricao;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        { 0, "", { 2, 1, 5 } },
        { 5, "", { 5 } },
        { 0, "VIA", { 5 } },
        { 0, "O ", { 1 } },
        { 0, "%", { 2, 1, 5 } },
    };
    for (const TCaso &caso : casos) {
        consulta->ID = caso.ID;
        consulta->Descricao = QString::fromUtf8(caso.Descricao);
        consulta->Abrir();
        QList<int> achados;
        TDataSet &linhas = *consulta->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            achados << linhas.FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(achados, caso.Esperados) << caso.ID << caso.Descricao;
        consulta->Fechar(true);
    }
}

TEST_F(RegistroEvento, DeletingAUsedTypeIsToldApartByTheConstraintNotByTheWording)
{
    Executar(
        u"insert into SUPORTE_EVENTO (ID, PROTOCOLO, FK_USUARIO, FK_EVENTO, CONTATO_NOME, CONTATO_TELEFONE, "
        "DESCRICAO) values (1, '0000000001', 3, 2, 'JOANA', '(48) 999871234', 'Boleto')"_s);
    auto tipo = std::unique_ptr<TCad_Evento>(TBaseSistema::Create<TCad_Evento>(nullptr));
    for (const auto &[id, motivo] :
        { std::pair { 2, "Não é possível excluir um evento que já foi utilizado!" }, std::pair { 1, "" } }) {
        tipo->LoadFromDB({ Variant(id) });
        tipo->Excluir();
        QString obtido;
        try {
            tipo->SendToDB();
        } catch (const std::exception &E) {
            obtido = TCad_Evento::MotivoExclusaoRecusada(E);
            tipo->Cancelar();
        }
        EXPECT_EQ(obtido, QString::fromUtf8(motivo)) << id;
    }
    EXPECT_EQ(Valor(u"select count(*) from EVENTO"_s).AsInteger(), 2);
    EXPECT_EQ(TCad_Evento::MotivoExclusaoRecusada(
                  TExceptionValidacao(u"violation of FOREIGN KEY constraint \"FK_SUPORTE_EVENTO_2\" on table "
                                      "\"SUPORTE_EVENTO\""_s)),
        QString())
        << "a message that only reads like the refusal is not taken for it";
}

} // namespace
