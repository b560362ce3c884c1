#include "CadastroTeste.h"

#include "core/TExceptions.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "customers/TfOtr_DetalhesHistoricoReplicacao.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"

#include <QTest>

using TestCadastro::TBaseCadastro;
using namespace Qt::StringLiterals;

namespace {

// Customer 40 has an active satellite under data centre 5 (new replication server); customer
// 41 an inactive one under data centre 6 (old server); customer 42 none. Protocols of every
// kind follow, one per row of the table of the history test.
class Replicacao : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (40, 'LOJA NOVA', "
                   "'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (41, 'LOJA VELHA', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (42, 'SEM SATELITE', 'S', "
            "1)",
            "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (3, 'GRUPO REDE')",
            "insert into REPLICADOR_SERVIDOR (ID, DESCRICAO, TIPO_REPLICACAO) values (1, 'SERVIDOR NOVO', 4)",
            "insert into REPLICADOR_SERVIDOR (ID, DESCRICAO, TIPO_REPLICACAO) values (2, 'SERVIDOR VELHO', "
            "2)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_GRUPO, FK_REPLICADOR_SERVIDOR) "
            "values "
            "(5, 'CENTRAL 5', '10.0.0.5', 'c5', 3, 1)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_REPLICADOR_SERVIDOR) values "
            "(6, 'CENTRAL 6', '10.0.0.6', 'c6', 2)",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, ID_BASE, ATIVO) values "
            "(1, 40, 5, 400, 'S')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, ID_BASE, ATIVO) values "
            "(2, 41, 6, 410, 'N')",
            // Operations of 40: an import, an update through its own centre and one through another,
            // an unknown kind.
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "FK_REPLICADOR_CENTRAL, DATA_HORA_SOLICITACAO, LOG_OPERACAO, FK_REPLICADOR_SERVIDOR) values "
            "(1, 'OP-IMPORT', 17, 40, 7, 2, null, '2024-01-01 10:00', 'linha 1' || ascii_char(10) || 'fim', "
            "1)",
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "FK_REPLICADOR_CENTRAL, DATA_HORA_SOLICITACAO) values (2, 'OP-PROPRIA', 9, 40, 7, 1, 5, "
            "'2024-01-02')",
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "FK_REPLICADOR_CENTRAL, DATA_HORA_SOLICITACAO) values (3, 'OP-ALHEIA', 8, 40, 7, 0, 6, "
            "'2024-01-03')",
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "DATA_HORA_SOLICITACAO) values (4, 'OP-ANTIGA', -1, 40, 7, 3, '2024-01-04')",
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "DATA_HORA_SOLICITACAO) values (5, 'OP-42', 1, 42, 7, 2, '2024-01-05')",
            "insert into REPLICACAO_OPERACAO (ID, PROTOCOLO, TIPO, FK_CADASTRO, FK_SYS_USUARIO, STATUS, "
            "DATA_HORA_SOLICITACAO) values (6, 'OP-42-IMPORT', 18, 42, 7, 2, '2024-01-06')",
            "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, STATUS, "
            "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO, LOG_ATUALIZACAO) values (1, 'AT-5', 5, 7, 2, "
            "'2024-01-07', 1, "
            "'atualizado')",
            "insert into AGENDA_BACKUP (ID, PROTOCOLO, TIPO, FK_USUARIO, FK_CADASTRO, STATUS, "
            "DATA_HORA_SOLICITACAO, "
            "SENHA, JUSTIFICATIVA) values (1, 'BK-CENTRAL', 7, 7, 40, 1, '2024-01-08', 'Segredo#1', 'Troca "
            "de disco')",
            "insert into CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, FK_CADASTRO, TIPO, STATUS, DATA_HORA, "
            "MOTIVO, INFOS) "
            "values (1, 'LG-VAZIO', 40, 0, 0, '2024-01-09', 'Parado', null)",
            "insert into CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, FK_CADASTRO, TIPO, STATUS, DATA_HORA, "
            "MOTIVO, INFOS) "
            "values (2, 'LG-INFOS', 40, 2, 1, '2024-01-10', 'Quarentena', "
            "'{\"ALIAS\": \"loja40\", \"QUARENTENA_PATH\": \"/quarentena/São João\", \"ORIGINAL_PATH\": "
            "\"\"}')",
            "insert into CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, FK_CADASTRO, TIPO, STATUS, DATA_HORA, "
            "MOTIVO, INFOS) "
            "values (3, 'LG-INVALIDO', 40, 1, 0, '2024-01-11', 'Reativado', '{\"ALIAS\": ')",
            // A protocol both an operation and a log entry.
            "insert into CADASTRO_REPLICACAO_LOG (ID, PROTOCOLO, FK_CADASTRO, TIPO, STATUS, DATA_HORA) "
            "values (4, 'OP-IMPORT', 40, 0, 0, '2024-01-12')" });
    }

    static QStringList Coluna(TDataSet &pDtSet, const char *pCampo, bool pTexto = false)
    {
        QStringList valores;
        for (pDtSet.First(); !pDtSet.Eof(); pDtSet.Next()) {
            const TField &campo = pDtSet.FieldByName(QString::fromLatin1(pCampo));
            valores << (pTexto ? campo.DisplayText() : campo.AsString());
        }
        return valores;
    }
};

TEST_F(Replicacao, TheSetUpShowsStateAndReplicationKind)
{
    auto consulta
        = std::unique_ptr<TCns_ClienteReplicacao>(TBasePesquisa::Create<TCns_ClienteReplicacao>(nullptr));
    const struct {
        int Cliente;
        QStringList Linha;
    } casos[] = { { 40, { u"CENTRAL 5"_s, u"400"_s, u"Ativo"_s, u"Nova"_s } },
        { 41, { u"CENTRAL 6"_s, u"410"_s, u"Inativo"_s, u"Antiga"_s } } };
    for (const auto &caso : casos) {
        consulta->FIDCadastro = caso.Cliente;
        consulta->Abrir();
        TDataSet &linha = *consulta->DtSet();
        EXPECT_EQ((QStringList { linha.FieldByName(u"LKP_DESC_CENTRAL"_s).AsString(),
                      linha.FieldByName(u"ID_BASE"_s).AsString(),
                      linha.FieldByName(u"STATUS"_s).AsString().trimmed(),
                      linha.FieldByName(u"TIPO_REPLICACAO"_s).AsString().trimmed() }),
            caso.Linha);
        consulta->Fechar(true);
    }
}

TEST_F(Replicacao, TheHistoryKeepsImportsAndTheCustomersOwnCentres)
{
    auto historico = std::unique_ptr<TCns_ViewProtocolo>(TBasePesquisa::Create<TCns_ViewProtocolo>(nullptr));
    const struct {
        int Cliente;
        QStringList Protocolos;
    } casos[] = {
        // 0/8/9 only through the customer's own centre (not OP-ALHEIA), 7 through its satellites
        // (not BK-42), imports always; the unknown kind -1 and the log changes are no kind the
        // history lists.
        { 40, { u"OP-IMPORT"_s, u"OP-PROPRIA"_s, u"AT-5"_s, u"BK-CENTRAL"_s } },
        { 42, { u"OP-42-IMPORT"_s } },
        { 41, {} },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Cliente);
        historico->FCadastroID = caso.Cliente;
        historico->Abrir();
        EXPECT_EQ(Coluna(*historico->DtSet(), "PROTOCOLO"), caso.Protocolos);
        historico->Fechar(true);
    }
    historico->Abrir();
    EXPECT_GE(historico->DtSet()->RecordCount(), 10) << "no customer: every protocol";
}

TEST_F(Replicacao, CodesShowTheirCaptionsAndUnknownCodesNothing)
{
    EXPECT_EQ(TCns_ViewProtocolo::TextoTipo(-1), u"Desconhecido (Atualizar)"_s);
    EXPECT_EQ(TCns_ViewProtocolo::TextoTipo(18), u"Importação (Destino)"_s);
    EXPECT_EQ(TCns_ViewProtocolo::TextoTipo(19), QString());
    EXPECT_EQ(TCns_ViewProtocolo::TextoTipo(-2), QString());
    Executar({ "update REPLICACAO_OPERACAO set STATUS = 4 where ID = 2" });
    auto historico = std::unique_ptr<TCns_ViewProtocolo>(TBasePesquisa::Create<TCns_ViewProtocolo>(nullptr));
    historico->Abrir();
    QStringList vistos;
    TDataSet &linhas = *historico->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        vistos << linhas.FieldByName(u"PROTOCOLO"_s).AsString().trimmed() + u'='
                + linhas.FieldByName(u"TIPO"_s).DisplayText() + u'/'
                + linhas.FieldByName(u"STATUS"_s).DisplayText();
    EXPECT_TRUE(vistos.contains(u"OP-ANTIGA=Desconhecido (Atualizar)/Com Erro"_s))
        << vistos.join(u' ').toStdString();
    EXPECT_TRUE(vistos.contains(u"OP-PROPRIA=Migrar de Servidor/"_s)) << vistos.join(u' ').toStdString();
    EXPECT_TRUE(vistos.contains(u"LG-INFOS=Log Quarentena/Com Erro"_s)) << vistos.join(u' ').toStdString();
}

TEST_F(Replicacao, TheDialogChoosesOperationThenUpdateThenBackupThenLog)
{
    const struct {
        const char *Protocolo;
        TfOtr_DetalhesHistoricoReplicacao::TVisao Visao;
        int Altura;
        bool Memo;
    } casos[] = {
        { "OP-IMPORT", TfOtr_DetalhesHistoricoReplicacao::TVisao::Operacao, 728, true },
        { "AT-5", TfOtr_DetalhesHistoricoReplicacao::TVisao::Atualizacao, 600, true },
        { "BK-CENTRAL", TfOtr_DetalhesHistoricoReplicacao::TVisao::Backup, 430, false },
        { "LG-VAZIO", TfOtr_DetalhesHistoricoReplicacao::TVisao::Log, 261, false },
        { "LG-INFOS", TfOtr_DetalhesHistoricoReplicacao::TVisao::Log, 360, false },
        { "NENHUM", TfOtr_DetalhesHistoricoReplicacao::TVisao::Log, 261, false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Protocolo);
        TfOtr_DetalhesHistoricoReplicacao dialogo(nullptr, QString::fromLatin1(caso.Protocolo));
        EXPECT_EQ(dialogo.Visao(), caso.Visao);
        EXPECT_EQ(dialogo.height(), caso.Altura);
        EXPECT_EQ(!dialogo.Memo_Log->isHidden(), caso.Memo);
    }
    TfOtr_DetalhesHistoricoReplicacao operacao(nullptr, u"OP-IMPORT"_s);
    EXPECT_EQ(operacao.Valor(u"Servidor"_s), u"SERVIDOR NOVO"_s);
    EXPECT_EQ(operacao.Valor(u"Empresa"_s), u"40-LOJA NOVA"_s);
    EXPECT_EQ(operacao.Valor(u"Status"_s), u"Finalizado"_s);
    EXPECT_FALSE(operacao.LinhaVisivel(u"Data de Previsão"_s));
    EXPECT_EQ(operacao.Memo_Log->toPlainText(), u"linha 1\nfim"_s);
    EXPECT_EQ(operacao.Memo_Log->textCursor().position(), operacao.Memo_Log->toPlainText().size());
    TfOtr_DetalhesHistoricoReplicacao atualizacao(nullptr, u"AT-5"_s);
    EXPECT_EQ(atualizacao.Valor(u"Grupo Empresa"_s), u"GRUPO REDE"_s);
    EXPECT_EQ(atualizacao.Valor(u"Tipo de Solicitação"_s), u"Manual"_s);
    EXPECT_EQ(atualizacao.Valor(u"Servidor"_s), u"10.0.0.5"_s);
}

TEST_F(Replicacao, TheLogViewReadsInfosWithAccentsAndRefusesInvalidJson)
{
    TfOtr_DetalhesHistoricoReplicacao vazio(nullptr, u"LG-VAZIO"_s);
    EXPECT_FALSE(vazio.LinhaVisivel(u"Alias"_s));
    EXPECT_EQ(vazio.Valor(u"Tipo"_s), u"Log Inativo"_s);
    TfOtr_DetalhesHistoricoReplicacao infos(nullptr, u"LG-INFOS"_s);
    EXPECT_EQ(infos.Valor(u"Alias"_s), u"loja40"_s);
    EXPECT_EQ(infos.Valor(u"Local Quarentena"_s), u"/quarentena/São João"_s);
    EXPECT_TRUE(infos.LinhaVisivel(u"Local Original"_s));
    EXPECT_EQ(infos.Valor(u"Local Original"_s), QString());
    EXPECT_EQ(infos.Valor(u"Status"_s), u"Finalizado com Erro"_s);
    try {
        TfOtr_DetalhesHistoricoReplicacao invalido(nullptr, u"LG-INVALIDO"_s);
        ADD_FAILURE() << "invalid INFOS was shown";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().startsWith(
            u"As informações do protocolo (INFOS) não estão em formato JSON válido."_s))
            << E.Message().toStdString();
    }
    bool preenchido = true;
    EXPECT_EQ(TfOtr_DetalhesHistoricoReplicacao::LerInfos(u"[1, 2]"_s, preenchido),
        (QStringList { QString(), QString(), QString() }));
    EXPECT_TRUE(preenchido);
}

TEST_F(Replicacao, TheBackupPasswordIsMaskedUntilAsked)
{
    TfOtr_DetalhesHistoricoReplicacao dialogo(nullptr, u"BK-CENTRAL"_s);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    auto *senha = dialogo.findChild<TPNEdit *>(u"Ed_Senha"_s);
    ASSERT_TRUE(senha);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialogo.Valor(u"Justificativa"_s), u"Troca de disco"_s);
    EXPECT_EQ(dialogo.Valor(u"Código Replicador Central"_s), u"5"_s);
    QTest::mouseClick(dialogo.Btn_MostrarSenha, Qt::LeftButton);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(senha->text(), u"Segredo#1"_s);
    QTest::mouseClick(dialogo.Btn_MostrarSenha, Qt::LeftButton);
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
}

} // namespace
