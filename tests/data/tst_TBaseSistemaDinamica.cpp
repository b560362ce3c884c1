#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/TBaseSistemaDinamica.h"
#include "data/T_ControleTBaseRegistro.h"

#include <QBuffer>
#include <QImage>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

class TCad_TesteComExtras : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_MESTRE");
        FDefTabela.Generator = QStringLiteral("GEN_TST_MESTRE");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        FDefTabela.SQL_Select = QStringLiteral("select M.* from TST_MESTRE M where M.ID = :ID");
    }
};

// The extra fields of TST_MESTRE, configured in TST_CAMPO and stored in TST_VALOR.
class TDin_TesteExtras : public TBaseSistemaDinamica {
    Q_OBJECT

public:
    using TBaseSistemaDinamica::TBaseSistemaDinamica;

    // Set before Create; a test names the setting it leaves out.
    static inline QString Omitir;

protected:
    void CreateBefore() override
    {
        TBaseSistemaDinamica::CreateBefore();
        FTable = QStringLiteral("TST_VALOR");
        FGenerator = QStringLiteral("GEN_TST_VALOR");
        FFieldKeyMaster = QStringLiteral("ID");
        FFieldKeyDetail = QStringLiteral("FK_MESTRE");
        FSQL_Campos = QStringLiteral("select * from TST_CAMPO order by ORDEM");
        FSQL_Valores = QStringLiteral("select * from TST_VALOR where FK_MESTRE = :FK_MESTRE");
        FValue_UUID = QStringLiteral("UUID");
        FValue_Campo = QStringLiteral("CAMPO");
        FValue_Valor = QStringLiteral("VALOR");
        FField_UUID = QStringLiteral("UUID");
        FField_Descricao = QStringLiteral("DESCRICAO");
        FField_Enumerado = QStringLiteral("ENUMERADO");
        FField_Tipo = QStringLiteral("TIPO");
        FField_Obrigatorio = QStringLiteral("OBRIGATORIO");
        FField_ValorPadrao = QStringLiteral("VALOR_PADRAO");
        if (Omitir == QStringLiteral("FTable"))
            FTable.clear();
        if (Omitir == QStringLiteral("FValue_Valor"))
            FValue_Valor.clear();
        if (Omitir == QStringLiteral("FField_Enumerado"))
            FField_Enumerado.clear();
    }
};

namespace {

class BaseSistemaDinamica : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        TDin_TesteExtras::Omitir.clear();
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *ddl : {
                 "create table TST_MESTRE (ID integer not null primary key, NOME varchar(60))",
                 "create generator GEN_TST_MESTRE",
                 "create table TST_CAMPO (UUID varchar(40), DESCRICAO varchar(60), ENUMERADO varchar(200), "
                 "TIPO integer, OBRIGATORIO integer, VALOR_PADRAO integer, ORDEM integer)",
                 "create table TST_VALOR (ID integer not null primary key, FK_MESTRE integer, UUID "
                 "varchar(40), CAMPO varchar(60), VALOR varchar(500), VALOR_BLOB blob sub_type 0)",
                 "create generator GEN_TST_VALOR",
             })
            FObservador->Executar(QString::fromLatin1(ddl));
        ASSERT_TRUE(ConectarTeste(FDb, FCaminho));
    }

    void Configurar(const QString &pUUID, const QString &pDescricao, int pTipo,
        const QString &pObrigatorio = "null", const QString &pPadrao = "null")
    {
        FObservador->Executar(QStringLiteral("insert into TST_CAMPO values ('%1', '%2', '', %3, %4, %5, %6)")
                                  .arg(pUUID, pDescricao)
                                  .arg(pTipo)
                                  .arg(pObrigatorio, pPadrao)
                                  .arg(++FOrdem));
    }

    struct TPar {
        TCad_TesteComExtras *Mestre;
        TDin_TesteExtras *Extras;
    };

    TPar Novo()
    {
        auto *mestre = TBaseSistema::Create<TCad_TesteComExtras>(&FTela, &FDb);
        return { mestre, TBaseSistemaDinamica::Create<TDin_TesteExtras>(mestre) };
    }

    int Contar(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }
    QString Valor(const QString &pUUID)
    {
        return FObservador->Valor(QStringLiteral("select VALOR from TST_VALOR where UUID = '%1'").arg(pUUID))
            .AsString();
    }

    QString FCaminho;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    QObject FTela;
    int FOrdem = 0;
};

QByteArray Png()
{
    QImage imagem(16, 16, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "PNG");
    return bytes;
}

} // namespace

TEST_F(BaseSistemaDinamica, ConfiguredFieldsBecomeColumnsOfOneRow)
{
    Configurar("COR", "Cor", 2);
    Configurar("FOTO", "Foto", 8);
    Configurar("ANEXO", "Anexo", 9);
    const TPar par = Novo();
    QStringList colunas;
    for (int i = 0; i < par.Extras->DtSet()->FieldCount(); ++i)
        if (!par.Extras->DtSet()->Fields(i)->FieldName().startsWith(QStringLiteral("RegSt")))
            colunas << par.Extras->DtSet()->Fields(i)->FieldName();
    EXPECT_EQ(
        colunas, QStringList({ "COR", "FOTO", "FOTODESCRICAO", "FOTOBITMAP", "ANEXO", "ANEXODESCRICAO" }));
    EXPECT_FALSE(par.Extras->IsEmpty());
    EXPECT_EQ(par.Extras->Config().size(), 3);
}

// Regression: a second write without reloading inserted every value row again.
TEST_F(BaseSistemaDinamica, SavingTwiceUpdatesTheValueRowsItWrote)
{
    Configurar("COR", "Cor", 2);
    Configurar("PESO", "Peso", 0);
    const TPar par = Novo();
    par.Mestre->Incluir();
    par.Mestre->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Um"));
    par.Extras->DtSet()->Edit();
    par.Extras->DtSet()->FieldByName(QStringLiteral("COR")).SetAsString(QStringLiteral("Azul"));
    par.Extras->DtSet()->FieldByName(QStringLiteral("PESO")).SetAsInteger(7);
    par.Mestre->Gravar();
    par.Mestre->SendToDB();
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from TST_VALOR")), 2);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(distinct FK_MESTRE) from TST_VALOR where FK_MESTRE > 0")), 1);

    par.Mestre->Editar();
    par.Extras->DtSet()->FieldByName(QStringLiteral("COR")).SetAsString(QStringLiteral("Verde"));
    par.Mestre->Gravar();
    par.Mestre->SendToDB();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_VALOR")), 2);
    EXPECT_EQ(Valor("COR"), QStringLiteral("Verde"));
    EXPECT_EQ(Valor("PESO"), QStringLiteral("7"));
}

TEST_F(BaseSistemaDinamica, LoadedValuesAreUpdatedAndUnknownRowsSkipped)
{
    Configurar("COR", "Cor", 2);
    Configurar("PESO", "Peso", 0);
    FObservador->Executar(QStringLiteral("insert into TST_MESTRE values (5, 'Cinco')"));
    FObservador->Executar(QStringLiteral("insert into TST_VALOR values (1, 5, 'COR', 'Cor', 'Azul', null)"));
    FObservador->Executar(QStringLiteral("insert into TST_VALOR values (2, 5, 'VELHO', 'Velho', 'x', null)"));
    FObservador->Executar(QStringLiteral("set generator GEN_TST_VALOR to 10"));
    const TPar par = Novo();
    par.Mestre->LoadFromDB({ Variant(5) });
    par.Extras->LoadFromDB({ Variant(5) });
    TDataSet &linha = *par.Extras->DtSet();
    EXPECT_EQ(linha.RecordCount(), 1);
    EXPECT_EQ(linha.FieldByName(QStringLiteral("COR")).AsString(), QStringLiteral("Azul"));
    EXPECT_TRUE(linha.FieldByName(QStringLiteral("PESO")).IsNull());

    par.Mestre->Editar();
    linha.FieldByName(QStringLiteral("COR")).SetAsString(QStringLiteral("Rosa"));
    linha.FieldByName(QStringLiteral("PESO")).SetAsInteger(3);
    par.Mestre->Gravar();
    par.Mestre->SendToDB();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select VALOR from TST_VALOR where ID = 1")).AsString(),
        QStringLiteral("Rosa"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_VALOR")), 3);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from TST_VALOR where UUID = 'PESO' and FK_MESTRE = 5")), 1);
}

TEST_F(BaseSistemaDinamica, KeyZeroOnlyEmptiesTheRowAndNoMasterKeyWritesNothing)
{
    Configurar("COR", "Cor", 2);
    FObservador->Executar(QStringLiteral("insert into TST_VALOR values (1, 0, 'COR', 'Cor', 'Azul', null)"));
    const TPar par = Novo();
    par.Extras->Incluir();
    par.Extras->Gravar();
    par.Extras->LoadFromDB({ Variant(0) });
    EXPECT_TRUE(par.Extras->DtSet()->IsEmpty());

    par.Extras->Incluir();
    par.Extras->DtSet()->FieldByName(QStringLiteral("COR")).SetAsString(QStringLiteral("Verde"));
    par.Extras->Gravar();
    par.Extras->SendToDB();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_VALOR")), 1);
}

TEST_F(BaseSistemaDinamica, DefaultRulesFillNewRowsByType)
{
    Configurar("I1", "I1", 0, "null", "1");
    Configurar("I0", "I0", 0, "null", "0");
    Configurar("T1", "T1", 2, "null", "1");
    Configurar("D1", "D1", 3, "null", "1");
    Configurar("S1", "S1", 4, "null", "1");
    Configurar("S0", "S0", 4, "null", "0");
    const TPar par = Novo();
    par.Extras->Incluir();
    const TDataSet &linha = *par.Extras->DtSet();
    EXPECT_EQ(linha.FieldByName(QStringLiteral("I1")).AsInteger(), 0);
    EXPECT_FALSE(linha.FieldByName(QStringLiteral("I1")).IsNull());
    EXPECT_TRUE(linha.FieldByName(QStringLiteral("I0")).IsNull());
    EXPECT_GT(linha.FieldByName(QStringLiteral("D1")).AsDateTime(), 0);
    EXPECT_EQ(linha.FieldByName(QStringLiteral("S1")).AsString(), QStringLiteral("S"));
    EXPECT_EQ(linha.FieldByName(QStringLiteral("S0")).AsString(), QStringLiteral("N"));
}

TEST_F(BaseSistemaDinamica, RequiredRulesOnGravar)
{
    Configurar("NOME", "Nome", 2, "2");
    Configurar("QTDE", "Quantidade", 1, "2");
    const struct {
        const char *Nome;
        double Quantidade;
        const char *Erro;
    } casos[] = {
        { "abc", 1, "O Campo Nome deve ser preenchido com mais de três caracteres!" },
        { "", 1, "O Campo Nome deve ser preenchido!" },
        { "abcd", 0, "O Campo Quantidade deve ser preenchido com valor maior que zero!" },
        { "abcd", 2.5, "" },
    };
    const TPar par = Novo();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        par.Extras->Incluir();
        TDataSet &linha = *par.Extras->DtSet();
        if (*caso.Nome)
            linha.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(caso.Nome));
        linha.FieldByName(QStringLiteral("QTDE")).SetAsFloat(caso.Quantidade);
        try {
            par.Extras->Gravar();
            EXPECT_STREQ(caso.Erro, "");
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(caso.Erro));
        }
    }
}

TEST_F(BaseSistemaDinamica, ImageColumnsKeepABitmapOrRefuseWhatIsNoPicture)
{
    Configurar("FOTO", "Foto", 8);
    const TPar par = Novo();
    par.Extras->Incluir();
    TDataSet &linha = *par.Extras->DtSet();
    linha.FieldByName(QStringLiteral("FOTO")).SetAsBytes(Png());
    const QImage bitmap = QImage::fromData(linha.FieldByName(QStringLiteral("FOTOBITMAP")).AsBytes());
    EXPECT_EQ(bitmap.size(), QSize(16, 16));

    QByteArray jpegDanificado = QByteArray::fromHex("FFD8FFE000104A46494600010100000100010000");
    jpegDanificado.append(QByteArray(80, '\x01'));
    linha.FieldByName(QStringLiteral("FOTO")).SetAsBytes(jpegDanificado);
    EXPECT_TRUE(linha.FieldByName(QStringLiteral("FOTOBITMAP")).IsNull());

    try {
        linha.FieldByName(QStringLiteral("FOTO")).SetAsBytes(QByteArray(200, 'x'));
        ADD_FAILURE() << "no error";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Imagem Inválida!"));
    }
}

TEST_F(BaseSistemaDinamica, ImageAndBlobValuesRoundTrip)
{
    Configurar("FOTO", "Foto", 8);
    Configurar("DADOS", "Dados", 10);
    const TPar par = Novo();
    par.Mestre->Incluir();
    TDataSet &linha = *par.Extras->DtSet();
    linha.FieldByName(QStringLiteral("FOTO")).SetAsBytes(Png());
    linha.FieldByName(QStringLiteral("FOTODESCRICAO")).SetAsString(QStringLiteral("foto.png"));
    linha.FieldByName(QStringLiteral("DADOS")).SetAsBytes(QByteArray("abc"));
    par.Mestre->Gravar();
    par.Mestre->SendToDB();
    const int mestre = par.Mestre->Campo(QStringLiteral("ID"))->AsInteger();

    const TPar outro = Novo();
    outro.Extras->LoadFromDB({ Variant(mestre) });
    const TDataSet &lida = *outro.Extras->DtSet();
    EXPECT_EQ(lida.FieldByName(QStringLiteral("FOTO")).AsBytes(), Png());
    EXPECT_EQ(lida.FieldByName(QStringLiteral("FOTODESCRICAO")).AsString(), QStringLiteral("foto.png"));
    EXPECT_EQ(lida.FieldByName(QStringLiteral("DADOS")).AsBytes(), QByteArray("abc"));
}

TEST_F(BaseSistemaDinamica, ConstructionStopsOnMissingSettingsUnknownTypesAndWrongOwner)
{
    const struct {
        const char *Omitir;
        const char *Mensagem;
    } casos[] = {
        { "FTable", "Campo FTable não definido em TBaseSistemaDinamica!" },
        { "FValue_Valor", "Campo FValue_Valor não definido em TBaseSistemaDinamica!" },
        { "FField_Enumerado", "Campo FField_Tipo não definido em TBaseSistemaDinamica!" },
    };
    auto *mestre = TBaseSistema::Create<TCad_TesteComExtras>(&FTela, &FDb);
    for (const auto &caso : casos) {
        TDin_TesteExtras::Omitir = QString::fromLatin1(caso.Omitir);
        try {
            TBaseSistemaDinamica::Create<TDin_TesteExtras>(mestre);
            ADD_FAILURE() << caso.Omitir;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(caso.Mensagem));
        }
    }
    TDin_TesteExtras::Omitir.clear();
    EXPECT_THROW(TBaseSistemaDinamica::Create<TDin_TesteExtras>(&FTela, &FDb), TExceptionErroInterno);
    Configurar("X", "X", 11);
    EXPECT_THROW(TBaseSistemaDinamica::Create<TDin_TesteExtras>(mestre), TExceptionValidacao);
    EXPECT_TRUE(mestre->findChildren<TDin_TesteExtras *>().isEmpty());
}

TEST_F(BaseSistemaDinamica, WithoutConfiguredFieldsNothingIsWritten)
{
    const TPar par = Novo();
    EXPECT_TRUE(par.Extras->IsEmpty());
    par.Mestre->Incluir();
    par.Mestre->Gravar();
    par.Mestre->SendToDB();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_MESTRE")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from TST_VALOR")), 0);
}

#include "tst_TBaseSistemaDinamica.moc"
