// The Pix registrations on an embedded database with the Pix service played by a server the
// test starts on 127.0.0.1, the screen used as a person does: the refusals that send nothing,
// a registration and an update with the pair the service returns, a client the service lost
// registered again, a failed write whose retry updates the accepted client, the offline
// text, the status line and the test banner, the list filter.

#include "TelaCadastroTokenTeste.h"
#include "TokenMobileTeste.h"

#include "core/TDadosGerais.h"
#include "customers/tokens/TCad_TokenPix.h"
#include "customers/tokens/TfCad_TokenPix.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TDataSet.h"
#include "support/TServidorHttpRoteiro.h"

#include <QTimer>

using namespace TestCadastro;
using namespace TestCadastro::Pessoa;
using namespace Qt::StringLiterals;
using TestSupport::TPedidoHttp;
using TestSupport::TServidorHttpRoteiro;

namespace {

class TelaTokenPix : public TTelaCadastroToken<TBaseTokenMobile, TfCad_TokenPix> {
protected:
    void SetUp() override
    {
        TTelaCadastroToken::SetUp();
        Executar({ "insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, UUID, TOKEN) values "
                   "(5, 6, 1, 60, 'c-60', 'chave-60')" });
        Direitos("TfCad_TokenPix", true, true, true);
        Servico([](const TPedidoHttp &pPedido, int) {
            return TServidorHttpRoteiro::Resposta(200,
                pPedido.Metodo == "POST" ? R"([{"id":"c-novo","apikey":"chave-nova"}])" : QByteArray("[]"));
        });
    }
    void TearDown() override
    {
        FTela.reset();
        TDadosGerais::getInstance().SetHomologacaoPix(false);
        TTelaCadastroToken::TearDown();
    }
    void Servico(TServidorHttpRoteiro::TRoteiro pRoteiro)
    {
        FServico = std::make_unique<TServidorHttpRoteiro>(std::move(pRoteiro));
        TInstallSettings::Set(u"PIX_URL"_s, FServico->Url("/api"));
    }
    // Method and path of each request the service received (from the request pDesde on),
    // "|"-joined.
    QString Pedidos(qsizetype pDesde = 0) const
    {
        QStringList pedidos;
        for (const TPedidoHttp &pedido : FServico->Pedidos().mid(pDesde))
            if (pedido.Metodo != "GET")
                pedidos << QString::fromLatin1(pedido.Metodo + ' ' + pedido.Caminho + ' ' + pedido.Corpo);
        return pedidos.join(u'|');
    }
    TDataSet *Registro() const override { return FTela->Cad_TokenPix()->DtSet(); }
    void Novo(const QString &pCliente, const QString &pStatus)
    {
        Clicar(Botao("Btn_Novo"));
        EsperarCampos();
        ASSERT_TRUE(FTela->EmEdicao());
        if (!pCliente.isEmpty())
            DigitarESair(FTela->DBBtnEd_Cliente, pCliente);
        if (!pStatus.isEmpty())
            Escolher(FTela->DBCmbBox_Status, pStatus);
    }
    QString Gravado(const char *pCondicao)
    {
        return Valor(u"select coalesce(list(FK_EMPRESA || ':' || STATUS || ':' || UUID || ':' || TOKEN, ' "
                     u"'), '') from "
                     "SYS_USER_SERVICE where SERVICO = 6 and "_s
            + QString::fromLatin1(pCondicao))
            .AsString();
    }

    std::unique_ptr<TServidorHttpRoteiro> FServico;
};

TEST_F(TelaTokenPix, RefusalsComeBeforeAnyRequest)
{
    Abrir();
    const std::pair<const char *, const char *> casos[] = {
        { "", "Informe o cliente!" },
        { "51", "Cliente negativado!" },
        { "50", "Cliente já cadastrado em um serviço PIX!" },
    };
    for (const auto &[cliente, mensagem] : casos) {
        SCOPED_TRACE(mensagem);
        Novo(QString::fromLatin1(cliente), u"Ativo"_s);
        Gravar();
        EXPECT_TRUE(FTela->EmEdicao());
        EXPECT_TRUE(Perguntas.contains(QString::fromUtf8(mensagem))) << Perguntas.join(u'|').toStdString();
        Respostas << true;
        Clicar(Botao("Btn_Cancelar"));
        EXPECT_TRUE(Perguntas.contains(u"Deseja cancelar a inclusão ou a edição do Token?"_s));
    }
    EXPECT_TRUE(Pedidos().isEmpty()) << Pedidos().toStdString();
    // A later reactivation lets the customer in.
    Executar({ "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values "
               "(3, 51, 1, '2024-03-01 10:00')" });
    Novo(u"51"_s, u"Inativo"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Pedidos(), uR"(POST /api/sys/client {"status":"Disabled","cnpj":"22.222.222/0001-22"})"_s);
    EXPECT_EQ(Gravado("FK_EMPRESA = 51"), u"51:1:c-novo:chave-nova"_s);
}

TEST_F(TelaTokenPix, AnEditUpdatesTheClientAndALostClientIsRegisteredAgain)
{
    int ordem = 0;
    Servico([&ordem](const TPedidoHttp &pPedido, int) {
        if (pPedido.Metodo == "GET")
            return TServidorHttpRoteiro::Resposta(200, "[]");
        ++ordem;
        if (ordem == 1)
            return TServidorHttpRoteiro::Resposta(200, "[]");
        if (ordem == 2)
            return TServidorHttpRoteiro::Resposta(400, R"({"message":"Client c-60 Not Found In database"})");
        return TServidorHttpRoteiro::Resposta(200, R"([{"id":"c-61","apikey":"chave-61"}])");
    });
    Abrir();
    Escolher(FTela->CmbBox_Status, u"Inativo"_s);
    Pesquisar(1);
    EditarLinha(0);
    EXPECT_FALSE(FTela->DBBtnEd_Cliente->isEnabled()) << "the customer is chosen only for a new one";
    Escolher(FTela->DBCmbBox_Status, u"Ativo"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Gravado("FK_EMPRESA = 60"), u"60:0:c-60:chave-60"_s);
    Escolher(FTela->CmbBox_Status, u"Todos"_s);
    Pesquisar(2);
    EditarLinha(1);
    Escolher(FTela->DBCmbBox_Status, u"Inativo"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Pedidos(),
        uR"(PUT /api/sys/client/c-60 {"status":"Enabled","cnpj":"44.444.444/0001-44"}|)"
        uR"(PUT /api/sys/client/c-60 {"status":"Disabled","cnpj":"44.444.444/0001-44"}|)"
        uR"(POST /api/sys/client {"status":"Disabled","cnpj":"44.444.444/0001-44"})"_s);
    EXPECT_EQ(Gravado("FK_EMPRESA = 60"), u"60:1:c-61:chave-61"_s);
}

TEST_F(TelaTokenPix, TheServicesRefusalAndTheOfflineTextStopTheSave)
{
    Servico([](const TPedidoHttp &pPedido, int) {
        return TServidorHttpRoteiro::Resposta(pPedido.Metodo == "GET" ? 200 : 422,
            R"({"message":"Invalid data","fields":[{"message":"cnpj already registered"}]})");
    });
    Abrir();
    Novo(u"51"_s, u"Ativo"_s);
    Executar({ "delete from CADASTRO_NEGATIVACAO" });
    Gravar();
    EXPECT_TRUE(FTela->EmEdicao());
    // The dialog shows each line break as one.
    EXPECT_TRUE(Perguntas.join(u'|').remove(u'\r').contains(
        u"Ocorreu um erro ao enviar o cliente!\nInvalid data\ncnpj already registered"_s))
        << Perguntas.join(u'|').toStdString();
    SetGInternetStatus(false);
    Gravar();
    EXPECT_TRUE(Perguntas.join(u'|').remove(u'\r').contains(
        u"Ocorreu um erro ao enviar o cliente!\nNão foi possível se conectar com a "
        "API PIX. Sem conexão com a internet!"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Gravado("FK_EMPRESA = 51"), QString());
}

// The row is written before the service is called and committed only after it answered: a
// refused row tells the service nothing; a write refused after the service accepted the client
// keeps the accepted pair on the record, and the retry updates that client.
TEST_F(TelaTokenPix, AFailedWriteTellsTheServiceNothingOrKeepsTheAcceptedClient)
{
    Executar({ "create exception E_TESTE_PIX 'escrita recusada'",
        "create table TESTE_RECUSA (RECUSAR integer)", "insert into TESTE_RECUSA values (1)" });
    struct TCaso {
        const char *Nome;
        const char *Gatilho;
        const char *PedidosRecusados; // what the service heard of the refused save
        const char *PedidosRepetidos; // and of the repeated one
        const char *Chave; // the api key the record shows after the refusal
    };
    const TCaso casos[] = {
        { "the row itself", "before insert", "",
            R"(POST /api/sys/client {"status":"Disabled","cnpj":"22.222.222/0001-22"})", "" },
        { "the accepted pair", "before update",
            R"(POST /api/sys/client {"status":"Enabled","cnpj":"22.222.222/0001-22"})",
            R"(POST /api/sys/client {"status":"Enabled","cnpj":"22.222.222/0001-22"}|)"
            R"(PUT /api/sys/client/c-novo {"status":"Disabled","cnpj":"22.222.222/0001-22"})",
            "chave-nova" },
    };
    Abrir();
    Executar({ "delete from CADASTRO_NEGATIVACAO" });
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar({ "update TESTE_RECUSA set RECUSAR = 1" });
        FObservador->Executar(u"create or alter trigger TESTE_RECUSA_PIX for SYS_USER_SERVICE %1 as begin "
                              "if (exists (select 1 from TESTE_RECUSA where RECUSAR = 1)) then exception "
                              "E_TESTE_PIX; end"_s.arg(QString::fromLatin1(caso.Gatilho)));
        const qsizetype desde = FServico->Pedidos().size();
        Novo(u"51"_s, u"Ativo"_s);
        Gravar();
        EXPECT_TRUE(FTela->EmEdicao()) << "the write failed";
        // The exception's own words are the engine's, which reach only the log.
        EXPECT_TRUE(
            Perguntas.join(u'|').contains(u"O banco de dados recusou a operação, que não foi concluída."_s))
            << Perguntas.join(u'|').toStdString();
        EXPECT_FALSE(Perguntas.join(u'|').contains(u"escrita recusada"_s))
            << Perguntas.join(u'|').toStdString();
        EXPECT_EQ(Pedidos(desde), QString::fromUtf8(caso.PedidosRecusados));
        EXPECT_EQ(Gravado("FK_EMPRESA = 51"), QString()) << "nothing stored";
        EXPECT_EQ(FTela->DBEd_Token->text(), QString::fromUtf8(caso.Chave));
        Executar({ "update TESTE_RECUSA set RECUSAR = 0" });
        Escolher(FTela->DBCmbBox_Status, u"Inativo"_s);
        Gravar();
        EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
        EXPECT_EQ(Pedidos(desde), QString::fromUtf8(caso.PedidosRepetidos));
        EXPECT_EQ(Gravado("FK_EMPRESA = 51"), u"51:1:c-novo:chave-nova"_s);
        Executar({ "delete from SYS_USER_SERVICE where FK_EMPRESA = 51" });
    }
}

// Two workstations on one registration: a row the other one holds in a change not yet
// committed, or removed since it was read, refuses the save before the service hears of it.
TEST_F(TelaTokenPix, ARowHeldOrRemovedByAnotherWorkstationTellsTheServiceNothing)
{
    TAbsDataBase estacaoB { nullptr };
    ASSERT_TRUE(TestSupport::ConectarTeste(estacaoB, FCaminho));
    struct TCaso {
        const char *Nome;
        const char *DeB;
        bool Confirmada;
        const char *Depois; // the row once B is done
    };
    const TCaso casos[] = {
        { "held in a change", "update SYS_USER_SERVICE set STATUS = 0 where ID = 5", false,
            "60:1:c-60:chave-60" },
        { "removed", "delete from SYS_USER_SERVICE where ID = 5", true, "" },
    };
    Abrir();
    Escolher(FTela->CmbBox_Status, u"Inativo"_s);
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Pesquisar(1);
        EditarLinha(0);
        Escolher(FTela->DBCmbBox_Status, u"Ativo"_s);
        std::unique_ptr<TAbsTransaction> transacaoB(estacaoB.GetNewAbsTransaction());
        transacaoB->StartTransaction();
        estacaoB.ExecuteSQL(transacaoB.get(), QString::fromLatin1(caso.DeB), {});
        if (caso.Confirmada)
            transacaoB->Commit();
        Gravar();
        EXPECT_TRUE(FTela->EmEdicao()) << "refused";
        EXPECT_FALSE(Perguntas.isEmpty());
        EXPECT_EQ(Pedidos(), QString()) << "the service heard nothing";
        if (!caso.Confirmada)
            transacaoB->Rollback();
        EXPECT_EQ(Gravado("ID = 5"), QString::fromLatin1(caso.Depois));
        Respostas << true;
        Clicar(Botao("Btn_Cancelar"));
        ASSERT_FALSE(FTela->EmEdicao());
    }
}

TEST_F(TelaTokenPix, TheStatusLineAndTheTestBanner)
{
    TDadosGerais::getInstance().SetHomologacaoPix(true);
    TInstallSettings::Set(u"PIX_URL_HOMOLOGACAO"_s, FServico->Url("/api"));
    Abrir();
    EXPECT_EQ(FTela->windowTitle(), u"Token Pix"_s);
    EXPECT_TRUE(FTela->Pnl_Homologacao->isVisible());
    EXPECT_EQ(FTela->Lbl_StatusServidor->text(), u"Servidor Online!"_s);
    EXPECT_TRUE(FTela->Img_Online->isVisible());
    EXPECT_FALSE(FTela->Img_Offline->isVisible());
    EXPECT_EQ(FTela->Tm_ConsultaStatusServidor()->interval(), 180000);
    EXPECT_TRUE(FTela->Tm_ConsultaStatusServidor()->isActive());
    EXPECT_FALSE(FTela->findChild<QAbstractButton *>(u"Btn_Excluir"_s)->isVisible());
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    Pesquisar(1); // 0.PIX, the active one
    FTela.reset();

    TDadosGerais::getInstance().SetHomologacaoPix(false);
    TInstallSettings::Set(u"PIX_URL"_s, u"http://127.0.0.1:%1/api"_s.arg(TestSupport::PortaRecusada()));
    Abrir();
    EXPECT_FALSE(FTela->Pnl_Homologacao->isVisible());
    EXPECT_EQ(FTela->Lbl_StatusServidor->text(), u"Servidor Offline!"_s);
    EXPECT_TRUE(FTela->Img_Offline->isVisible());
    SetGInternetStatus(false);
    QMetaObject::invokeMethod(FTela->Tm_ConsultaStatusServidor(), "timeout", Qt::DirectConnection);
    EXPECT_EQ(FTela->Lbl_StatusServidor->text(), u"Sem conexão com a Internet!"_s);
}

} // namespace
