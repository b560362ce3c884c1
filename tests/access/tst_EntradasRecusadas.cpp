// Input a person types that its column cannot hold, tried on a real database: too long, of the
// wrong kind or out of range. A save is answered with a Portuguese sentence in the exception
// dialog (never the engine's or the run-time library's own text), a search or a lookup with no
// rows, also for a code of more digits than its integer key holds; the table is left as it
// was. (Typing past a text column's length is kept from the edit itself: see the record-screen
// frame's and the notifications screen's tests.)

#include "../data/tst_TAbsHelpers.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "data/TBaseSistema.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

class TCad_Entrada : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ u"ID"_s });
        FDefTabela.TableName = u"ENTRADA"_s;
        FDefTabela.SQL_Select = u"select E.* from ENTRADA E where E.ID = :ID"_s;
    }
};

namespace {

const QString kLinha = u"1|A1|Ana|Caixa de papel|5|2024-03-01"_s;

class EntradasRecusadas : public TestSupport::TConexaoTeste {
protected:
    void SetUp() override
    {
        TConexaoTeste::SetUp();
        FObservador->Executar(u"create table ENTRADA (ID integer not null primary key, CODIGO varchar(10), "
                              "NOME varchar(40), DESCRICAO varchar(100), QTDE integer, DATA date)"_s);
        FObservador->Executar(
            u"insert into ENTRADA values (1, 'A1', 'Ana', 'Caixa de papel', 5, '2024-03-01')"_s);
        TPN_Mensagem::InstalarExibicao([](TPNForm &) {});
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TConexaoTeste::TearDown();
    }

    QString Tabela()
    {
        return FObservador
            ->Valor(u"select list(ID || '|' || CODIGO || '|' || NOME || '|' || DESCRICAO || '|' || QTDE || "
                    "'|' || DATA, ';') from ENTRADA"_s)
            .AsString();
    }

    // What the exception dialog says of E.
    static QString Dialogo(const std::exception &E)
    {
        T_ExceptionForm dialogo(nullptr);
        dialogo.SetException(E);
        return dialogo.Titulo() + u" "_s + dialogo.Mensagem();
    }

    // A change typed into row 1 and saved.
    std::function<void()> Gravar(const char *pCampo, const QString &pTexto)
    {
        return [this, campo = QString::fromLatin1(pCampo), pTexto] {
            std::unique_ptr<TCad_Entrada> registro(TBaseSistema::Create<TCad_Entrada>(nullptr, &FDb));
            registro->LoadFromDB({ Variant(1) });
            registro->Editar();
            registro->Campo(campo)->SetText(pTexto);
            registro->Gravar();
            registro->SendToDB();
        };
    }

    // A code written with the value bound to its parameter.
    std::function<void()> Escrever(const QString &pCodigo)
    {
        return [this, pCodigo] {
            FDb.ExecuteSQL(nullptr, u"update ENTRADA set CODIGO = ? where ID = 1"_s, { Variant(pCodigo) });
        };
    }

    // The rows of a search whose value is bound to its parameter.
    int Linhas(const QString &pSql, const Variant &pValor)
    {
        std::unique_ptr<TAbsQuery> consulta(FDb.Transaction()->GetNewAbsQuery());
        return EmTransacao(*FDb.Transaction(), [&] {
            consulta->SQL().SetText(pSql);
            consulta->ParamByName(u"VALOR"_s).SetValue(pValor);
            consulta->Open();
            int linhas = 0;
            for (; !consulta->Eof(); consulta->Next())
                ++linhas;
            consulta->Close();
            return linhas;
        });
    }
};

TEST_F(EntradasRecusadas, EachIsAnsweredInPortugueseAndNothingIsWritten)
{
    const struct {
        const char *Caso;
        std::function<void()> Acao;
        const char *Resposta; // what the dialog says
    } casos[] = {
        { "a code longer than its column", Escrever(QString(11, u'9')),
            "O texto informado é maior do que o campo permite. Por favor, verifique." },
        // 65,541 is 5 past what the 16-bit length of a VARCHAR counts.
        { "a 65,541-character code", Escrever(QString(65541, u'9')),
            "O texto informado é maior do que o campo permite. Por favor, verifique." },
        { "letters in a quantity", Gravar("QTDE", u"12a"_s), "Campo Inteiro com valor inválido!" },
        { "a quantity beyond its column", Gravar("QTDE", u"99999999999"_s),
            "Valor inválido para este campo. Por favor, verifique." },
        { "a date that does not exist", Gravar("DATA", u"31/02/2024"_s), "Data Inválida!" },
        { "a day beyond the month", Gravar("DATA", u"32/01/2024"_s), "Data Inválida!" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        QString dialogo;
        try {
            caso.Acao();
            ADD_FAILURE() << "accepted";
        } catch (const std::exception &E) {
            dialogo = Dialogo(E);
        }
        EXPECT_TRUE(dialogo.endsWith(QString::fromUtf8(caso.Resposta))) << dialogo.toStdString();
        EXPECT_FALSE(dialogo.contains(u"Erro não identificado"_s)) << dialogo.toStdString();
        EXPECT_EQ(Tabela(), kLinha);
    }
}

// A value that cannot fit the column it is compared with matches no row: the search lists
// nothing and the lookup finds nothing, instead of the engine's "string right truncation".
TEST_F(EntradasRecusadas, ASearchValueLongerThanItsColumnFindsNoRows)
{
    const struct {
        const char *Caso;
        const char *Sql;
        QString Valor;
        int Linhas;
    } casos[] = {
        { "a 100,000-character name", "select ID from ENTRADA where NOME = :VALOR", QString(100000, u'A'),
            0 },
        { "a description pattern of 101 characters", "select ID from ENTRADA where DESCRICAO like :VALOR",
            u"%"_s + QString(99, u'a') + u"%"_s, 0 },
        { "a pattern that fits", "select ID from ENTRADA where DESCRICAO like :VALOR", u"%papel%"_s, 1 },
        { "trailing blanks past the column", "select ID from ENTRADA where CODIGO = :VALOR",
            u"A1"_s + QString(20, u' '), 1 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        EXPECT_EQ(Linhas(QString::fromLatin1(caso.Sql), Variant(caso.Valor)), caso.Linhas);
    }
    EXPECT_TRUE(FDb.GetLookup(Variant(QString(50, u'9')), u"CODIGO"_s, u"ENTRADA"_s, u"NOME"_s).IsNull());
    EXPECT_EQ(FDb.GetLookup(Variant(u"A1"_s), u"CODIGO"_s, u"ENTRADA"_s, u"NOME"_s).AsString(), u"Ana"_s);

    // The filter builders write the value into the text; one too long for any column too.
    QString filtro;
    TPN_DataBase::FiltraStr(filtro, u"DESCRICAO"_s, QString(40000, u'p'), TStringFiltro::Contem, false);
    EXPECT_EQ(
        Linhas(u"select ID from ENTRADA where "_s + filtro + u" and CODIGO <> :VALOR"_s, Variant(u"x"_s)), 0);
    EXPECT_EQ(Tabela(), kLinha);
}

// The same for a number no integer key of its kind can hold: the search lists nothing and the
// lookup finds nothing, instead of the conversion's overflow; a number that fits, with leading
// zeros or at the very end of the range, is looked for as usual.
TEST_F(EntradasRecusadas, ANumberBeyondItsIntegerKeyFindsNoRows)
{
    FObservador->Executar(u"create table CHAVES (I integer, B bigint, S smallint)"_s);
    FObservador->Executar(u"insert into CHAVES values (1, 1, 1)"_s);
    FObservador->Executar(u"insert into CHAVES values (2147483647, 9223372036854775807, 32767)"_s);
    FObservador->Executar(u"insert into CHAVES values (-2147483648, -9223372036854775808, -32768)"_s);
    const struct {
        const char *Coluna;
        Variant Valor;
        int Linhas;
    } casos[] = {
        { "I", Variant(u"99999999999999999999"_s), 0 },
        { "I", Variant(u"2147483648"_s), 0 },
        { "I", Variant(u"2147483647"_s), 1 },
        { "I", Variant(u"-2147483649"_s), 0 },
        { "I", Variant(u"-2147483648"_s), 1 },
        { "I", Variant(u"-5"_s), 0 },
        { "I", Variant(u"0001"_s), 1 },
        { "I", Variant(u"0000000000000000000000000001"_s), 1 },
        { "I", Variant(qint64(3000000000)), 0 },
        { "B", Variant(u"99999999999999999999"_s), 0 },
        { "B", Variant(u"9223372036854775808"_s), 0 },
        { "B", Variant(u"9223372036854775807"_s), 1 },
        { "B", Variant(u"-9223372036854775809"_s), 0 },
        { "B", Variant(u"-9223372036854775808"_s), 1 },
        { "B", Variant(1e20), 0 },
        { "S", Variant(u"99999999999999999999"_s), 0 },
        { "S", Variant(u"32768"_s), 0 },
        { "S", Variant(u"32767"_s), 1 },
        { "S", Variant(u"-32769"_s), 0 },
        { "S", Variant(u"00001"_s), 1 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.Coluna) + " = " + caso.Valor.AsString().toStdString());
        const QString coluna = QString::fromLatin1(caso.Coluna);
        EXPECT_EQ(Linhas(u"select %1 from CHAVES where %1 = :VALOR"_s.arg(coluna), caso.Valor), caso.Linhas);
    }
    const struct {
        QString Codigo;
        const char *Nome; // "" for not found
    } codigos[] = {
        { QString(30, u'9'), "" },
        { u"99999999999999999999"_s, "" },
        { u"-99999999999999999999"_s, "" },
        { u"00001"_s, "Ana" },
        { u"2"_s, "" },
    };
    for (const auto &codigo : codigos) {
        SCOPED_TRACE(codigo.Codigo.toStdString());
        const Variant nome = FDb.GetLookup(Variant(codigo.Codigo), u"ID"_s, u"ENTRADA"_s, u"NOME"_s);
        EXPECT_EQ(nome.IsNull() ? QString() : nome.AsString(), QString::fromUtf8(codigo.Nome));
    }
    EXPECT_EQ(Tabela(), kLinha);
}

} // namespace

#include "tst_EntradasRecusadas.moc"
