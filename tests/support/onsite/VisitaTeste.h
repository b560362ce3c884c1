#pragma once
// What the on-site visit tests share, on top of the desk fixture (Ana 101 logged in, the house
// company 1, customers 500 to 503, the attendance windows closed after each case): the customers
// marked as customers, two vehicles, a second house company and visits written straight to the
// table on 2 March 2026 unless a case gives its own day.
//
// Vehicles: 1 "ABC1D23 / STRADA / BRANCA", 2 "XYZ9K88 / SAVEIRO" without colour.
// Company 2 "FILIAL". Employees: Ana 101, Bruno 102, Carla 103, Daniel 104.

#include "../desk/MesaSuporteTeste.h"

#include "support/onsite/TCad_AgendaSuporteExterno.h"

struct TVisitaGravada {
    int Tecnico = 101;
    Variant Acompanhante = Variant::Null();
    QString Inicio = QStringLiteral("08:00");
    QString Fim = QStringLiteral("09:00");
    int Status = 0;
    Variant Veiculo = Variant::Null();
    int Motorista = 0;
    int Empresa = 1;
    int Confirmacao = 0;
    QString Dia = QStringLiteral("2026-03-02");
    int Cliente = 500;
};

class TVisitaTeste : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        for (const char *sql : kVisitas)
            Executar(QString::fromUtf8(sql));
    }

    static QString Sql(const Variant &pValor)
    {
        return pValor.IsNullOrEmpty() ? QStringLiteral("null") : pValor.AsString();
    }

    int Gravada(const TVisitaGravada &pVisita)
    {
        const int id
            = Valor(QStringLiteral("select gen_id(GEN_SUPORTE_EXTERNO, 1) from RDB$DATABASE")).AsInteger();
        Executar(
            QStringLiteral("insert into SUPORTE_EXTERNO (ID, FK_CLIENTE, FK_CADASTRO_SUPORTE, "
                           "FK_CADASTRO_ACOMPANHANTE, FK_VEICULO, TIPO_PASSAGEIRO, DATA_HORA_INI, "
                           "DATA_HORA_FIM, STATUS, CONFIRMACAO, OBSERVACAO, FK_USUARIO, FK_NORVIA) values "
                           "(%1, %2, %3, %4, %5, %6, '%7 %8:00', '%7 %9:00', %10, %11, 'Visita %1', 3, %12)")
                .arg(id)
                .arg(pVisita.Cliente)
                .arg(pVisita.Tecnico)
                .arg(Sql(pVisita.Acompanhante), Sql(pVisita.Veiculo))
                .arg(pVisita.Motorista)
                .arg(pVisita.Dia, pVisita.Inicio, pVisita.Fim)
                .arg(pVisita.Status)
                .arg(pVisita.Confirmacao)
                .arg(pVisita.Empresa));
        return id;
    }

    template <class TRegistro = TCad_AgendaSuporteExterno> std::unique_ptr<TRegistro> Registro()
    {
        return std::unique_ptr<TRegistro>(TBaseSistema::Create<TRegistro>(nullptr));
    }

    // A new visit typed as on the screen: pDados holds the start, the end and the people.
    static void PreencherVisita(TCad_AgendaSuporteExterno &pVisita, const TVisitaGravada &pDados)
    {
        pVisita.Dia = Rtl::EncodeDate(2026, 3, 2);
        pVisita.Incluir();
        pVisita.Campo(QStringLiteral("FK_CLIENTE"))->SetAsInteger(pDados.Cliente);
        pVisita.Campo(QStringLiteral("FK_CADASTRO_SUPORTE"))->SetAsInteger(pDados.Tecnico);
        pVisita.Campo(QStringLiteral("FK_CADASTRO_ACOMPANHANTE"))->SetAsVariant(pDados.Acompanhante);
        pVisita.Campo(QStringLiteral("FK_VEICULO"))->SetAsVariant(pDados.Veiculo);
        pVisita.Campo(QStringLiteral("TIPO_PASSAGEIRO"))->SetAsInteger(pDados.Motorista);
        pVisita.Campo(QStringLiteral("FK_NORVIA"))->SetAsInteger(pDados.Empresa);
        pVisita.Campo(QStringLiteral("HORA_INICIO"))->SetAsString(pDados.Inicio);
        pVisita.Campo(QStringLiteral("HORA_FIM"))->SetAsString(pDados.Fim);
    }

    QString Coluna(int pVisita, const char *pColuna)
    {
        const Variant valor = Valor(QStringLiteral("select %1 from SUPORTE_EXTERNO where ID = %2")
                                        .arg(QString::fromLatin1(pColuna))
                                        .arg(pVisita));
        return valor.IsNull() ? QStringLiteral("null") : valor.AsString();
    }

private:
    static constexpr const char *kVisitas[] = {
        "update CADASTRO set CHK_CLIENTE = 'S' where ID between 500 and 503",
        "update CADASTRO set CHK_EMPRESA = 'S' where ID = 1",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (2, 'NORVIA FILIAL', "
        "'FILIAL', 'S', 1)",
        "update CADASTRO set FANTASIA = RAZAO_SOCIAL where FANTASIA is null",
        "insert into CADASTRO_VEICULO (ID, PLACA, MODELO, COR) values (1, 'ABC1D23', 'STRADA', 'BRANCA')",
        "insert into CADASTRO_VEICULO (ID, PLACA, MODELO) values (2, 'XYZ9K88', 'SAVEIRO')",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, FONE, CONTATO, CEP, "
        "LOGRADOURO) "
        "values (900, 500, 0, 'LAGES', '(49) 3222-1000', 'MARCOS', '88500-000', 'RUA DAS FLORES')",
        "set generator GEN_SUPORTE_EXTERNO to 10",
    };
};
