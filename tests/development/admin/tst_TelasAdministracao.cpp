// The service administration's record screens as a person uses them, offscreen on an embedded
// database: FTP servers with their enciphered password, the monitor's checks, the fiscal
// contingencies with their one active per state and model, and the backups the service takes.

#include "AdministracaoTeste.h"

#include "core/TSegredoCifrado.h"
#include "development/admin/TCad_AgendaBackup.h"
#include "development/admin/TCad_CadastroFTP.h"
#include "development/admin/TCad_ContingenciaNotaFiscal.h"
#include "development/admin/TfCad_AgendadorBackup.h"
#include "development/admin/TfCad_CadastroFTP.h"
#include "development/admin/TfCad_ContingenciaNotaFiscal.h"
#include "development/admin/TfCad_StatusServidor.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// ---------------------------------------------------------------------------------------------
using TelaFTP = TAdministracaoTeste<TfCad_CadastroFTP>;

TEST_F(TelaFTP, ThePasswordIsStoredEncipheredNeverListedAndTheLookupStillFindsTheLink)
{
    TfCad_CadastroFTP &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    Digitar(tela.DBEd_Descricao, u"backup"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"Informe o link de destino do FTP!"_s)) << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(tela.EmEdicao());

    Digitar(tela.DBEd_LinkDestino, u"ftp.norvia.com.br/copias"_s);
    Digitar(tela.DBEd_Porta, u"70000"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"Informe uma porta entre 1 e 65535!"_s)) << Dialogos.join(u'\n').toStdString();
    Digitar(tela.DBEd_Porta, u"2121"_s);
    Digitar(tela.DBEd_Usuario, u"copias"_s);
    EXPECT_EQ(tela.DBEd_Senha->echoMode(), QLineEdit::Password);
    Digitar(tela.DBEd_Senha, u"S3nh@'FTP"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();

    const QString gravada = Valor(u"select SENHA from CADASTRO_FTP where DESCRICAO = 'BACKUP'"_s).AsString();
    EXPECT_FALSE(gravada.isEmpty());
    EXPECT_FALSE(gravada.contains(u"S3nh@"_s)) << gravada.toStdString();
    EXPECT_EQ(TSenhaFTP::Decifrar(gravada), u"S3nh@'FTP"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return LinhasDaLista() == 1; }))
        << "the list shows the saved server";
    EXPECT_FALSE(TextoDaLista().contains(u"S3nh@"_s)) << TextoDaLista().toStdString();
    EXPECT_FALSE(TextoDaLista().contains(gravada)) << "not even enciphered";
    // The FTP lookup of the catalogue reads the same table.
    EXPECT_EQ(Valor(u"select LINK_DESTINO || ':' || PORTA from CADASTRO_FTP where DESCRICAO = 'BACKUP'"_s)
                  .AsString(),
        u"ftp.norvia.com.br/copias:2121"_s);

    // Editing shows the password as typed and a save without touching it keeps it.
    QTest::keyClick(FTela.get(), Qt::Key_F3);
    ASSERT_TRUE(tela.EmEdicao());
    EXPECT_EQ(tela.DBEd_Senha->text(), u"S3nh@'FTP"_s);
    Digitar(tela.DBEd_Usuario, u"copias2"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        TSenhaFTP::Decifrar(Valor(u"select SENHA from CADASTRO_FTP where DESCRICAO = 'BACKUP'"_s).AsString()),
        u"S3nh@'FTP"_s);
}

// What a person pastes from another program: control characters are left out where they come
// in, and a password longer than the box takes is refused with its limit, never cut.
void Colar(QWidget *pCaixa, const QString &pTexto)
{
    QGuiApplication::clipboard()->setText(pTexto);
    pCaixa->setFocus();
    QTest::keyClick(pCaixa, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(TelaFTP, PastedControlCharactersAreLeftOutAndAnOverLongPasswordIsRefusedWithItsLimit)
{
    TfCad_CadastroFTP &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    Colar(tela.DBEd_Descricao, u"copias\u0000 do\u0007 dia"_s);
    EXPECT_EQ(tela.DBEd_Descricao->text(), u"COPIAS DO DIA"_s);
    Digitar(tela.DBEd_LinkDestino, u"ftp.norvia.com.br"_s);
    const int limite = tela.DBEd_Senha->maxLength();
    ASSERT_GT(limite, 100);
    ASSERT_LT(limite, 400) << "what fits the column once enciphered";
    EXPECT_EQ(tela.DBEd_Senha->toolTip(), u"Até %1 caracteres."_s.arg(limite));
    Dialogos.clear();
    Colar(tela.DBEd_Senha, QString(limite + 1, u'x'));
    EXPECT_EQ(tela.DBEd_Senha->text(), QString());
    EXPECT_TRUE(Mostrou(u"A senha pode ter no máximo %1 caracteres."_s.arg(limite)))
        << Dialogos.join(u'\n').toStdString();
    Colar(tela.DBEd_Senha, QString(limite, u'x'));
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        TSenhaFTP::Decifrar(Valor(u"select SENHA from CADASTRO_FTP"_s).AsString()), QString(limite, u'x'));
    EXPECT_EQ(Valor(u"select DESCRICAO from CADASTRO_FTP"_s).AsString(), u"COPIAS DO DIA"_s);
}

TEST_F(TelaFTP, TheSearchByDescriptionIsBound)
{
    Executar(
        u"insert into CADASTRO_FTP (ID, DESCRICAO, LINK_DESTINO, PORTA) values (1, 'ATUALIZACOES', 'a', 21)"_s);
    Executar(
        u"insert into CADASTRO_FTP (ID, DESCRICAO, LINK_DESTINO, PORTA) values (2, 'O''BRIEN', 'b', 21)"_s);
    TfCad_CadastroFTP &tela = Abrir();
    Pesquisar(2);
    Digitar(tela.Ed_Descricao, u"O'B"_s);
    Pesquisar(1);
    Digitar(tela.Ed_Descricao, u"' or 1=1 --"_s);
    Pesquisar(0);
}

// ---------------------------------------------------------------------------------------------
using TelaStatusServidor = TAdministracaoTeste<TfCad_StatusServidor>;

TEST_F(TelaStatusServidor, ACheckIsWrittenWithItsKindAndFoundByKindAndStatus)
{
    Executar(
        u"insert into STATUS_SERVIDOR (ID, DESCRICAO, TIPO, STATUS, ENDERECO) values (1, 'SITE', 1, 0, 'x')"_s);
    Executar(
        u"insert into STATUS_SERVIDOR (ID, DESCRICAO, TIPO, STATUS, ENDERECO) values (2, 'BANCO', 5, 1, 'y')"_s);
    Executar(u"set generator GEN_STATUS_SERVIDOR to 10"_s);
    TfCad_StatusServidor &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBCmbBox_Status->currentText() == u"Ativo"_s; }));
    Digitar(tela.DBEd_Descricao, u"disco do servidor"_s);
    Escolher(tela.DBCmbBox_Tipo, u"Espaço em Disco"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"Informe o endereço a ser checado!"_s)) << Dialogos.join(u'\n').toStdString();
    Digitar(tela.DBEd_Endereco, u"10.0.0.10"_s);
    Digitar(tela.DBEd_Parametro, u"20"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select TIPO || '|' || STATUS || '|' || ENDERECO || '|' || PARAMETRO from STATUS_SERVIDOR "
              "where DESCRICAO = 'DISCO DO SERVIDOR'"_s)
            .AsString(),
        u"4|0|10.0.0.10|20"_s);

    Clicar(Botao("BtBtn_LimparPesquisa"));
    const std::tuple<const char *, const char *, int> casos[]
        = { { "Todos", "Todos", 3 }, { "Espaço em Disco", "Todos", 1 }, { "Todos", "Inativo", 1 },
              { "Firebird Rodando", "Ativo", 0 }, { "Site Online", "Ativo", 1 } };
    for (const auto &[tipo, status, linhas] : casos) {
        Escolher(tela.CmbBox_Tipo, QString::fromUtf8(tipo));
        Escolher(tela.CmbBox_Status, QString::fromUtf8(status));
        Pesquisar(linhas);
    }
    EXPECT_TRUE(TextoDaLista().contains(u"Site Online"_s)) << TextoDaLista().toStdString();
}

// ---------------------------------------------------------------------------------------------
class Contingencia : public TAdministracaoTeste<TfCad_ContingenciaNotaFiscal> {
protected:
    // A contingency saved through its record; the refusal's message, empty when it saved.
    QString Salvar(const QString &pUF, int pModelo, int pStatus, const QString &pInicio, const QString &pFim,
        int pID = 0)
    {
        auto registro = Novo<TCad_ContingenciaNotaFiscal>();
        return Mensagem([&] {
            if (pID) {
                registro->LoadFromDB({ Variant(pID) });
                registro->Editar();
            } else
                registro->Incluir();
            C(*registro, "UF").SetAsString(pUF);
            C(*registro, "MODELO").SetAsInteger(pModelo);
            C(*registro, "STATUS").SetAsInteger(pStatus);
            C(*registro, "DATA_HORA_INICIO").SetAsString(pInicio);
            C(*registro, "DATA_HORA_FIM").SetAsString(pFim);
            C(*registro, "JUSTIFICATIVA").SetAsString(u"SEFAZ fora do ar"_s);
            registro->Gravar();
            registro->SendToDB();
        });
    }
    int Contar() { return Valor(u"select count(*) from CONTINGENCIA_NOTA_FISCAL"_s).AsInteger(); }
};

TEST_F(Contingencia, TheRulesOfAContingencyAsATable)
{
    ASSERT_EQ(Salvar(u"sp"_s, 0, 1, u"10/03/2026 08:00"_s, QString()), QString());
    EXPECT_EQ(Valor(u"select UF || '|' || FK_USUARIO from CONTINGENCIA_NOTA_FISCAL"_s).AsString(), u"SP|3"_s);
    const int primeira = Valor(u"select ID from CONTINGENCIA_NOTA_FISCAL"_s).AsInteger();
    const struct {
        const char *Caso;
        QString UF;
        int Modelo, Status;
        QString Inicio, Fim, Mensagem;
    } casos[] = {
        { "ends before it starts", u"RJ"_s, 0, 0, u"10/03/2026 08:00"_s, u"10/03/2026 07:59"_s,
            u"A data final da contingência não pode ser anterior à data inicial!"_s },
        { "a second active one of SP's NF-e", u"SP"_s, 0, 1, u"11/03/2026 08:00"_s, QString(),
            u"Já existe uma contingência de NF-e ativa para o estado SP (código %1)!"_s.arg(primeira) },
        { "no such state", u"XX"_s, 0, 1, u"11/03/2026 08:00"_s, QString(),
            u"Informe um estado válido (UF)!"_s },
        { "no start", u"MG"_s, 0, 1, QString(), QString(), u"Informe a data de início da contingência!"_s },
        { "SP's NFC-e is another model", u"SP"_s, 1, 1, u"11/03/2026 08:00"_s, QString(), QString() },
        { "an inactive one beside the active", u"SP"_s, 0, 0, u"01/03/2026 08:00"_s, u"02/03/2026 08:00"_s,
            QString() },
        { "ends the moment it starts", u"PR"_s, 0, 0, u"01/03/2026 08:00"_s, u"01/03/2026 08:00"_s,
            QString() },
    };
    int linhas = 1;
    for (const auto &caso : casos) {
        const QString mensagem = Salvar(caso.UF, caso.Modelo, caso.Status, caso.Inicio, caso.Fim);
        EXPECT_EQ(mensagem, caso.Mensagem) << caso.Caso;
        linhas += mensagem.isEmpty() ? 1 : 0;
        EXPECT_EQ(Contar(), linhas) << caso.Caso;
    }
    // The active one saved again is not its own rival; ended, another may start.
    EXPECT_EQ(Salvar(u"SP"_s, 0, 1, u"10/03/2026 08:00"_s, QString(), primeira), QString());
    EXPECT_EQ(Salvar(u"SP"_s, 0, 0, u"10/03/2026 08:00"_s, u"10/03/2026 18:00"_s, primeira), QString());
    EXPECT_EQ(Salvar(u"SP"_s, 0, 1, u"12/03/2026 08:00"_s, QString()), QString());
}

// Two workstations declaring SP's NF-e at once: both pass the check, the database keeps one.
TEST_F(Contingencia, OfTwoWorkstationsSavingTheSameActiveOneExactlyOneWins)
{
    auto registro = Novo<TCad_ContingenciaNotaFiscal>();
    registro->Incluir();
    C(*registro, "UF").SetAsString(u"SP"_s);
    C(*registro, "DATA_HORA_INICIO").SetAsString(u"10/03/2026 08:00"_s);
    C(*registro, "JUSTIFICATIVA").SetAsString(u"SEFAZ fora do ar"_s);
    registro->Gravar();
    // The other workstation's save lands between this one's check and its write.
    Executar(
        u"insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS, DATA_HORA_INICIO, JUSTIFICATIVA) "
        "values (900, 'SP', 0, 1, '2026-03-10 08:01', 'outra estacao')"_s);
    EXPECT_FALSE(Mensagem([&] { registro->SendToDB(); }).isEmpty());
    EXPECT_EQ(Valor(u"select count(*) || '|' || max(ID) from CONTINGENCIA_NOTA_FISCAL where STATUS = 1"_s)
                  .AsString(),
        u"1|900"_s);
    EXPECT_ANY_THROW(Executar(
        u"insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (901, 'SP', 0, 1)"_s));
    Executar(u"insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (902, 'SP', 0, 0)"_s);
    Executar(u"insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (903, 'SP', 0, 0)"_s);
    Executar(u"insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (904, 'SP', 1, 1)"_s);
}

TEST_F(Contingencia, TheScreenDeclaresOneWithItsUserAndRefusesAnEndBeforeTheStart)
{
    TfCad_ContingenciaNotaFiscal &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBLbl_Usuario->text() == u"ADMIN"_s; }));
    EXPECT_FALSE(tela.DBEd_DataHoraInicio->text().trimmed().isEmpty()) << "starts now";
    Digitar(tela.DBEd_UF, u"rs"_s);
    EXPECT_EQ(tela.DBEd_UF->text(), u"RS"_s);
    Escolher(tela.DBCmbBox_Modelo, u"NFC-e"_s);
    Digitar(tela.DBEd_DataHoraInicio, u"10/03/2026 08:00"_s);
    Digitar(tela.DBEd_DataHoraFim, u"09/03/2026 08:00"_s);
    tela.DBMemo_Justificativa->setFocus();
    QTest::keyClicks(tela.DBMemo_Justificativa, u"Autorizador fora do ar"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"A data final da contingência não pode ser anterior à data inicial!"_s))
        << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(tela.EmEdicao());
    Digitar(tela.DBEd_DataHoraFim, u"10/03/2026 12:30"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select UF || '|' || MODELO || '|' || STATUS || '|' || FK_USUARIO || '|' || "
                    "DATA_HORA_FIM from CONTINGENCIA_NOTA_FISCAL"_s)
                  .AsString(),
        u"RS|1|1|3|2026-03-10 12:30:00.0000"_s);
}

// A justification of nothing but a NUL pasted in is no justification: the box keeps none of it.
TEST_F(Contingencia, AJustificationOfControlCharactersAloneIsRefused)
{
    TfCad_ContingenciaNotaFiscal &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    Digitar(tela.DBEd_UF, u"rs"_s);
    Colar(tela.DBMemo_Justificativa, QString(QChar(0)));
    EXPECT_EQ(tela.DBMemo_Justificativa->toPlainText(), QString());
    EXPECT_EQ(tela.DBMemo_Justificativa->toolTip(), u"Até 1000 caracteres."_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"Informe a justificativa da contingência!"_s)) << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(tela.EmEdicao());
    EXPECT_EQ(Contar(), 0);
    Colar(tela.DBMemo_Justificativa, u"SEFAZ\u0000 fora\tdo ar\u001b"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select JUSTIFICATIVA from CONTINGENCIA_NOTA_FISCAL"_s).AsString(), u"SEFAZ fora\tdo ar"_s);
}

// ---------------------------------------------------------------------------------------------
class Backup : public TAdministracaoTeste<TfCad_AgendadorBackup> {
protected:
    void Preparar() override
    {
        Executar(
            u"insert into AGENDA_BACKUP (ID, PROTOCOLO, FK_USUARIO, FK_CADASTRO, STATUS, "
            "DATA_HORA_SOLICITACAO, DATA_HORA_PREVISAO, SENHA, JUSTIFICATIVA) values (1, 'BK-1', 3, 500, 1, "
            "current_timestamp - 1, current_timestamp + 1, 'SegredoDoServico', 'em curso')"_s);
        Executar(u"insert into AGENDA_BACKUP (ID, FK_USUARIO, FK_CADASTRO, STATUS, DATA_HORA_SOLICITACAO, "
                 "DATA_HORA_PREVISAO, JUSTIFICATIVA) values (2, 3, 501, 0, current_timestamp - 1, "
                 "current_timestamp + 2, 'aguardando')"_s);
        Executar(u"set generator GEN_AGENDA_BACKUP to 10"_s);
    }
    static QString Daqui(int pDias)
    {
        return QDateTime::currentDateTime().addDays(pDias).toString(u"dd/MM/yyyy hh:mm"_s);
    }
    void Escolher(int pLinha) { ClicarLinha(Lista(), pLinha); }
};

TEST_F(Backup, ANewBackupWaitsWithItsAuthorAndServerTimeAndIsRefusedInThePast)
{
    TfCad_AgendadorBackup &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBLbl_Status->text() == u"Aguardando"_s; }));
    EXPECT_EQ(tela.DBLbl_Usuario->text(), u"ADMIN"_s);
    Digitar(tela.DBEd_Cliente, u"500"_s);
    QTest::keyClick(tela.DBEd_Cliente, Qt::Key_Tab);
    EXPECT_EQ(tela.DBLbl_Empresa->text(), u"MERCADO ATIVO"_s);
    Digitar(tela.DBEd_DataHoraPrevisao, Daqui(-1));
    tela.DBMemo_Justificativa->setFocus();
    QTest::keyClicks(tela.DBMemo_Justificativa, u"Troca do servidor"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"A data e hora prevista do backup não pode ser anterior à data e hora atual!"_s))
        << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(tela.EmEdicao());
    Digitar(tela.DBEd_DataHoraPrevisao, Daqui(1));
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select STATUS || '|' || FK_USUARIO || '|' || FK_CADASTRO || '|' || TIPO || '|' || "
              "iif(DATA_HORA_SOLICITACAO between current_timestamp - 0.01 and current_timestamp, 'agora', "
              "'outra') from AGENDA_BACKUP where ID > 10"_s)
            .AsString(),
        u"0|3|500|8|agora"_s);
}

TEST_F(Backup, ARowTheServiceTookIsNeitherEditedNorDeletedAndItsPasswordIsNeverShown)
{
    TfCad_AgendadorBackup &tela = Abrir();
    Pesquisar(2);
    EXPECT_FALSE(TextoDaLista().contains(u"SegredoDoServico"_s)) << TextoDaLista().toStdString();
    Escolher(LinhaDe(1));
    Dialogos.clear();
    Clicar(Botao("Btn_Editar"));
    EXPECT_FALSE(tela.EmEdicao());
    EXPECT_TRUE(
        Mostrou(u"Este backup está \"Executando\" pelo serviço e não pode mais ser alterado nem excluído."_s))
        << Dialogos.join(u'\n').toStdString();
    Dialogos.clear();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"não pode mais ser alterado nem excluído"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from AGENDA_BACKUP where ID = 1"_s).AsInteger(), 1);

    // The waiting one is edited; the service takes it before the save, and the save is refused.
    Clicar(Botao("BtBtn_Pesquisar"));
    Escolher(LinhaDe(2));
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    Executar(u"update AGENDA_BACKUP set STATUS = 1 where ID = 2"_s);
    tela.DBMemo_Justificativa->setFocus();
    QTest::keyClicks(tela.DBMemo_Justificativa, u" mais"_s);
    Gravar();
    EXPECT_TRUE(tela.EmEdicao());
    EXPECT_TRUE(Mostrou(u"não pode mais ser alterado nem excluído"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select cast(JUSTIFICATIVA as varchar(100)) from AGENDA_BACKUP where ID = 2"_s).AsString(),
        u"aguardando"_s);
}

} // namespace
