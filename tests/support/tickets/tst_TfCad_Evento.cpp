// The event types screen and the support event dialog as a person uses them, offscreen on an
// embedded database: deleting a used type told by the database's constraint, an unused one
// removed; an event's protocol drawn as the dialog opens and spent when it is cancelled, the
// event type found with F5 and the event confirmed with F10.

#include "../setup/SuporteTeste.h"

#include "lookup/catalogue/TExecutorConsulta.h"
#include "widgets/TPNControles.h"
#include "support/tickets/TfCad_Evento.h"
#include "support/tickets/TfCad_SuporteEvento.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaEvento : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (1, 'LIGAÇÃO SEM RETORNO')"_s);
        Executar(u"insert into EVENTO (ID, DESCRICAO) values (2, 'DÚVIDA COMERCIAL')"_s);
        Executar(u"set generator GEN_EVENTO to 10"_s);
        Executar(u"set generator GEN_NEW_SUPORTE_PROTOCOLO to 41"_s);
        Executar(
            u"insert into SUPORTE_EVENTO (ID, PROTOCOLO, FK_USUARIO, FK_EVENTO, CONTATO_NOME, "
            "CONTATO_TELEFONE, DESCRICAO) values (1, '0000000001', 3, 2, 'JOANA', '(48) 999871234', 'Boleto')"_s);
        Executar(u"set generator GEN_SUPORTE_EVENTO to 10"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }
    // Searches the type pID and deletes it, answering the question with yes.
    void Excluir(int pID)
    {
        Digitar(FTela->Ed_ID, QString::number(pID));
        Clicar(Componente(*FTela, "BtBtn_Pesquisar"));
        auto *grade = Componente<TPNGrid>(*FTela, "Grd_Grade");
        ASSERT_TRUE(QTest::qWaitFor([grade] { return Linhas(grade) == 1; }));
        ClicarLinha(grade, 0);
        Clicar(Componente(*FTela, "Btn_Excluir"));
    }

    std::unique_ptr<TfCad_Evento> FTela;
};

TEST_F(TelaEvento, AUsedTypeCannotBeDeletedAnUnusedOneIs)
{
    FTela = std::make_unique<TfCad_Evento>();
    FTela->show();
    Excluir(2);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o evento?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Não é possível excluir um evento que já foi utilizado!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from EVENTO where ID = 2"_s).AsInteger(), 1);

    Dialogos.clear();
    Excluir(1);
    EXPECT_EQ(Valor(u"select count(*) from EVENTO where ID = 1"_s).AsInteger(), 0)
        << Dialogos.join(u'\n').toStdString();
    auto *grade = Componente<TPNGrid>(*FTela, "Grd_Grade");
    EXPECT_TRUE(QTest::qWaitFor([grade] { return Linhas(grade) == 0; })) << "the list is closed";
    EXPECT_EQ(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(), 0);
}

TEST_F(TelaEvento, ARecordLinkOpensTheTypeOnItsPage)
{
    FTela = std::make_unique<TfCad_Evento>();
    FTela->show();
    FTela->getRegistro(2, Variant());
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Descricao->text() == u"DÚVIDA COMERCIAL"_s; }));
    EXPECT_EQ(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(), 1);
    Clicar(Componente(*FTela, "Btn_Novo"));
    EXPECT_FALSE(Mensagem([this] { FTela->getRegistro(1, Variant()); }).isEmpty());
    EXPECT_TRUE(FTela->EmEdicao());
}

TEST_F(TelaEvento, TheProtocolOfACancelledEventIsSpentAndTheNextEventIsConfirmedWithF10)
{
    QString protocoloCancelado;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCad_SuporteEvento &>(pJanela);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo.DBLbl_Protocolo->text().isEmpty(); }));
        protocoloCancelado = dialogo.DBLbl_Protocolo->text();
        Clicar(dialogo.Btn_Cancelar);
    });
    EXPECT_EQ(TfCad_SuporteEvento::Abrir(nullptr), mrCancel);
    EXPECT_EQ(protocoloCancelado, u"0000000042"_s);

    TExecutorConsulta::TSubstituto escolha([](TConsultaGenerica &, TAbsTransaction *) { return Variant(2); });
    QString protocolo;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCad_SuporteEvento &>(pJanela);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo.DBLbl_Protocolo->text().isEmpty(); }));
        protocolo = dialogo.DBLbl_Protocolo->text();
        dialogo.DBBtnEd_Evento->setFocus();
        QTest::keyClick(dialogo.DBBtnEd_Evento, Qt::Key_F5);
        Digitar(dialogo.DBEd_Nome, u"carlos mendes"_s);
        Digitar(dialogo.DBMskEd_Telefone, u"48322311000"_s);
        dialogo.DBMemo_Descricao->setFocus();
        QTest::keyClicks(dialogo.DBMemo_Descricao, u"Valor do estoque"_s);
        QTest::keyClick(&dialogo, Qt::Key_F10);
    });
    EXPECT_EQ(TfCad_SuporteEvento::Abrir(nullptr), mrOk) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(protocolo, u"0000000043"_s);
    EXPECT_EQ(Valor(u"select CONTATO_NOME from SUPORTE_EVENTO where PROTOCOLO = '0000000043'"_s).AsString(),
        u"CARLOS MENDES"_s);
    EXPECT_EQ(Valor(u"select FK_EVENTO from SUPORTE_EVENTO where PROTOCOLO = '0000000043'"_s).AsInteger(), 2);
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_EVENTO where PROTOCOLO = '0000000042'"_s).AsInteger(), 0);
}

TEST_F(TelaEvento, EscapeAbandonsTheEventWithoutSavingIt)
{
    FModais.Adicionar([](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); });
    EXPECT_EQ(TfCad_SuporteEvento::Abrir(nullptr), mrCancel);
    EXPECT_EQ(Valor(u"select count(*) from SUPORTE_EVENTO"_s).AsInteger(), 1);
    EXPECT_EQ(Valor(u"select gen_id(GEN_NEW_SUPORTE_PROTOCOLO, 0) from RDB$DATABASE"_s).AsInteger(), 42);
}

} // namespace
