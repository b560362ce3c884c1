#pragma once
// The five-day tally of the logged-in employee that the personal settings list. Its data
// object belongs to the home panels, above this area: the dashboards install its maker at
// start-up, and without one the list stays empty.

#include <QObject>

#include <functional>

class TAbsDtSrc;

class IApuracaoFuncionario {
public:
    virtual ~IApuracaoFuncionario() = default;
    virtual void SetUsuario(int pUsuario) = 0;
    // Returns at once; the rows arrive later on the main thread.
    virtual void Atualizar() = 0;
    // Rows DIA, BATIDAS and HORA_TRABALHADAS, today first.
    virtual TAbsDtSrc *DataSource() const = 0;
};

// The object made is owned by pDono.
using TCriarApuracaoFuncionario = std::function<IApuracaoFuncionario *(QObject *pDono)>;
