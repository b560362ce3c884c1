#include "agenda/TCns_REPHorarioDias.h"

#include "agenda/TCad_REPHorario.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

void TCns_REPHorarioDias::Abrir(int pID)
{
    FId = pID;
    const QString condicao = u"FK_HORARIO = "_s + QString::number(FId);
    TBaseConsulta::Abrir();
    FQuery->SQL().SetText(
        u"select HD.DIA_SEMANA, HD.ENTRADA1, HD.ENTRADA2, HD.ENTRADA3, HD.SAIDA1, HD.SAIDA2, HD.SAIDA3, "
        "HD.FK_HORARIO, HR.FK_HEXTRA, HR.DSR_VALOR, HR.DSR_LIMITE, HR.COLUNA_INTERVALO, "
        "HR.LIMITE_TOLERANCIA, "
        "coalesce(datediff(second, HD.ENTRADA1, HD.SAIDA1), 0.00) "
        "+ coalesce(datediff(second, HD.ENTRADA2, HD.SAIDA2), 0.00) "
        "+ coalesce(datediff(second, HD.ENTRADA3, HD.SAIDA3), 0.00) as CARGA_HORARIA "
        "from REPN_HORARIO_DIAS HD inner join REPN_HORARIO HR on HR.ID = HD.FK_HORARIO where "_s
        + condicao + u" ORDER BY FK_HORARIO, DIA_SEMANA"_s);
    FQuery->Open();
    LigarDiaSemana();
}

void TCns_REPHorarioDias::LigarDiaSemana()
{
    TField *dia = Campo(u"DIA_SEMANA"_s);
    dia->OnGetText = [](TField *Sender, QString &pText, bool) {
        const int numero = Sender->IsNull() ? 0 : Sender->AsInteger();
        if (numero >= 1 && numero <= 7)
            pText = TextosDiaSemana()[numero - 1];
        else if (!Sender->IsNull())
            pText = Sender->AsString();
    };
    dia->OnSetText = [](TField *Sender, const QString &pText) {
        if (pText.isEmpty() && Sender->IsNull())
            return;
        const int numero = int(TextosDiaSemana().indexOf(pText.trimmed()));
        if (numero >= 0)
            Sender->SetAsInteger(numero + 1);
    };
}

void TCns_REPHorarioDias::LimpaFiltro()
{
    FId = 0;
}
