// The Pix-withdrawal worker on a real database: which withdrawals one cycle collects, the
// object each becomes, that no row changes, and that a failed read is reported.

#include "TTrabalhadorTeste.h"

#include "services/TTrd_EnviarRetiradaMatera.h"

using namespace Qt::StringLiterals;
using TestSupport::TTrabalhadorTeste;

namespace {

const QDateTime kAgora { QDate(2026, 9, 16), QTime(18, 0) };
using Matera = TTrd_EnviarRetiradaMatera;

class EnviarRetiradaMatera : public TTrabalhadorTeste {
protected:
    void SetUp() override
    {
        TTrabalhadorTeste::SetUp();
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_EMPRESA) values (10, 'Empresa', "
                 "'11222333000181', 'S')"_s);
        Executar(u"insert into SYS_CONFIG_PIX (ID, ACCOUNT_ID, FK_EMPRESA) values (3, 'conta-77', 10)"_s);
    }

    void Retirada(int pId, int pStatus, const QString &pEnviado = u"N"_s, const QString &pThread = u"S"_s)
    {
        Executar(
            u"insert into MATERA_CONTA_RETIRADA (ID, UUID_NORVIA, DATA_HORA, USUARIO, CHAVE_PIX_DESTINO, "
            "RECEBEDOR, CNPJ_CPF, INSTITUICAO, AGENCIA, CONTA, VALOR, STATUS, TX_ID, JSON_CNS_ENVIO, "
            "JSON_CNS_RETORNO, JSON_TRANSF_ENVIO, JSON_TRANSF_RETORNO, JSON_CNS_RETORNO_STATUS, "
            "JSON_TRANSF_RETORNO_STATUS, ENVIADO, THREAD_ENVIA, FK_SYS_CONFIG_PIX) values (%1, 'uuid-%1', "
            "timestamp '2026-09-16 17:57:03', 'ADMIN', 'chave@pix', 'Fulano', '52998224725', 'Banco', "
            "'0001', "
            "'1234-5', 150.75, %2, 'tx%1', '{\"a\":1}', '{\"b\":2}', '{\"c\":3}', '{\"d\":4}', 200, 201, "
            "'%3', "
            "'%4', 3)"_s.arg(pId)
                .arg(pStatus)
                .arg(pEnviado, pThread));
    }
};

TEST_F(EnviarRetiradaMatera, OneCycleCollectsTheFinalUnsentWithdrawalsAsObjectsAndChangesNoRow)
{
    for (int status : { 1, 2, 3, 5, 4, 0 })
        Retirada(status, status);
    Retirada(11, 1, u"S"_s);
    Retirada(12, 1, u"N"_s, u"N"_s);
    Ambiente(kAgora, AteEspera(Matera::kCicloMs));
    auto *trabalhador = TTrd_Trabalhador::Iniciar<Matera>();
    ASSERT_TRUE(Terminou(trabalhador));

    const Matera::TJson coleta = trabalhador->UltimaColeta();
    QList<int> status;
    for (const auto &objeto : coleta)
        status << objeto["status"].get<int>();
    std::sort(status.begin(), status.end());
    EXPECT_EQ(status, QList<int>({ 1, 2, 3, 5 }));
    const auto sucesso
        = std::find_if(coleta.begin(), coleta.end(), [](const auto &o) { return o["status"] == 1; });
    EXPECT_EQ(sucesso->dump(),
        R"({"uuid_norvia":"uuid-1","account_id":"conta-77","data_hora":"16.09.26 17:57:03","usuario":"ADMIN",)"
        R"("chave_pix_destino":"chave@pix","recebedor":"Fulano","cnpj_cpf":"52998224725","instituicao":"Banco",)"
        R"("agencia":"0001","conta":"1234-5","valor":150.75,"status":1,"tx_id":"tx1","json_cns_envio":"{\"a\":1}",)"
        R"("json_cns_retorno":"{\"b\":2}","json_transf_envio":"{\"c\":3}","json_transf_retorno":"{\"d\":4}",)"
        R"("json_cns_retorno_status":200,"json_transf_retorno_status":201})");
    EXPECT_EQ(Esperas(), QList<int>({ Matera::kEsperaAntesMs, Matera::kCicloMs }));
    EXPECT_EQ(Contar(u"select count(*) from MATERA_CONTA_RETIRADA where ENVIADO = 'N'"_s), 7)
        << "without a destination nothing is marked sent";
    EXPECT_TRUE(Relatos().isEmpty());
}

TEST_F(EnviarRetiradaMatera, AFailedReadIsReportedAndTheNextCycleFollowsInHalfAnHour)
{
    Executar(u"alter table MATERA_CONTA_RETIRADA alter column THREAD_ENVIA to THREAD_RENOMEADA"_s);
    Ambiente(kAgora, AteEspera(Matera::kCicloAposErroMs));
    ASSERT_TRUE(Terminou(TTrd_Trabalhador::Iniciar<Matera>()));
    EXPECT_EQ(Esperas(), QList<int>({ Matera::kEsperaAntesMs, Matera::kCicloAposErroMs }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Relatos().isEmpty(); }, kEspera));
    EXPECT_EQ(Relatos().first().Classe, u"TTrd_EnviarRetiradaMatera"_s);
}

} // namespace
